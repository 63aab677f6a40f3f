/*
 * Overloads of PrintTo that GoogleTest picks by argument type: text comes out in quotes, lists
 * joined with bars in brackets, and a null variant as NULL.
 */
#pragma once

// Lets GoogleTest print Qt values readably in failure messages.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& value, std::ostream* os) { *os << '"' << value.toStdString() << '"'; }
inline void PrintTo(const QStringList& value, std::ostream* os)
{
    *os << '[' << value.join(QStringLiteral("|")).toStdString() << ']';
}
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << (value.isNull() ? std::string("NULL") : value.toString().toStdString());
}
