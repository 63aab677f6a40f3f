/*
 * Builds a reply by appending to one string that is never cut back or cleared. Each call returns
 * the same object, so calls chain. Only the text given to element is escaped; tag names go in as
 * they are, and the caller pairs each open with its close.
 */
#include "Xml.h"

#include <cstdio>

Xml& Xml::open(const char* name)
{
    out += '<';
    out += name;
    out += '>';
    return *this;
}

Xml& Xml::close(const char* name)
{
    out += "</";
    out += name;
    out += '>';
    return *this;
}

Xml& Xml::element(const char* name, const std::string& text)
{
    open(name);
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return close(name);
}

Xml& Xml::element(const char* name, long long value)
{
    return element(name, std::to_string(value));
}

Xml& Xml::decimal(const char* name, double value)
{
    // Four digits follow the point, rounded: 2.5 gives 2.5000 and 0.00004 gives 0.0000.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);   // the C locale: a point, whatever the shop's
    return element(name, buffer);
}
