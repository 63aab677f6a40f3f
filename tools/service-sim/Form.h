#pragma once

#include <string>
#include <utility>
#include <vector>

// The fields of an application/x-www-form-urlencoded body, in the order sent;
// repeated names (id[]) stay repeated.
class Form
{
public:
    explicit Form(const std::string& body);

    bool has(const std::string& name) const;
    std::string value(const std::string& name) const;   // first value, "" when absent
    std::vector<std::string> values(const std::string& name) const;

private:
    std::vector<std::pair<std::string, std::string>> fields;
};

// A decimal whole number with an optional minus sign and nothing else.
bool parseWhole(const std::string& text, long long& value);
