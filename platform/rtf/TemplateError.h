#pragma once

#include <QString>
#include <stdexcept>

namespace rtf {

// A template that cannot be filled: it names something that was not given, its blocks
// are not well formed, or a file could not be read or written. The message says which.
class TemplateError : public std::runtime_error
{
public:
    explicit TemplateError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

} // namespace rtf
