#pragma once

#include <string>

// Builds the simulator's XML replies; every text is escaped.
class Xml
{
public:
    Xml& open(const char* name);
    Xml& close(const char* name);
    Xml& element(const char* name, const std::string& text);
    Xml& element(const char* name, long long value);
    Xml& decimal(const char* name, double value);   // always with a point, four decimals
    const std::string& text() const { return out; }

private:
    std::string out;
};
