#pragma once

#include <QString>
#include <stdexcept>

// A provider's file that does not fit the mapping: the first line and column (both from
// 1) that did not read, the mapped value it should hold and why it did not.
class TProviderFileError : public std::runtime_error
{
public:
    TProviderFileError(int ALine, int AColumn, const QString& AMessage)
        : std::runtime_error(AMessage.toStdString()), Line(ALine), Column(AColumn)
    {
    }
    int Line;
    int Column;
};
