#pragma once

#include <httplib.h>

#include <string>
#include <utility>
#include <vector>

// The fields of a request's application/x-www-form-urlencoded body, as cpp-httplib's
// server decodes them into the request's parameters; a repeated name (id[]) keeps its
// values in the order sent.
class Form
{
public:
    explicit Form(httplib::Params params) : fields(std::move(params)) {}

    bool has(const std::string& name) const;
    std::string value(const std::string& name) const;   // first value, "" when absent
    std::vector<std::string> values(const std::string& name) const;

private:
    httplib::Params fields;
};

// A decimal whole number with an optional minus sign and nothing else.
bool parseWhole(const std::string& text, long long& value);
