#pragma once

#include <QString>
#include <stdexcept>

// A failure of the service client; the message already carries the prefixes of every
// layer it passed through ("XMLRPC.Credit: XMLRPC.Transfer: Busy.").
class EXMLRPCError : public std::runtime_error
{
public:
    explicit EXMLRPCError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
