#pragma once

#include <QString>
#include <exception>

// The message of the failure the call raises, or "" when it raises none.
template <typename Call>
QString FailureOf(Call&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}
