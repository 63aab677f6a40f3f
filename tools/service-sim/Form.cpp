/*
 * Reads a request's decoded fields by name and turns their text into whole numbers, leaving
 * defaults and refusals to the callers.
 */
#include "Form.h"

#include <charconv>

bool Form::has(const std::string& name) const
{
    return fields.count(name) > 0;
}

std::string Form::value(const std::string& name) const
{
    // A multimap keeps equal names in the order inserted: the lower bound is the first sent.
    const auto found = fields.lower_bound(name);
    return found != fields.end() && found->first == name ? found->second : std::string();
}

std::vector<std::string> Form::values(const std::string& name) const
{
    std::vector<std::string> result;
    const auto [first, last] = fields.equal_range(name);
    for (auto field = first; field != last; ++field)
        result.push_back(field->second);
    return result;
}

bool parseWhole(const std::string& text, long long& value)
{
    if (text.empty() || text == "-")
        return false;
    const char* end = text.data() + text.size();
    // from_chars skips no leading space and takes no plus sign, and stop must reach the end, so "
    // 12", "+12" and "12a" all fail; "12a" has by then put 12 in value.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}
