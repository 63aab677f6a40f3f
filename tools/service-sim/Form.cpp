/*
 * Takes a form body apart at each "&", then at the first "=" of each piece, and decodes name and
 * value into a list of pairs. The lookups scan that list from the front and compare decoded names
 * exactly, case included. parseWhole stands apart and turns a text into a number.
 */
#include "Form.h"

#include <charconv>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%4a" becomes 4 * 16 + 10 = 74, the letter J. A "%" without two hex digits after it stays as it
// is, so "100%" survives.
std::string decode(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            result += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            result += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

Form::Form(const std::string& body)
{
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string field = body.substr(start, end - start);
        if (!field.empty()) {
            // Splitting comes before decoding, so a "%26" or "%3D" inside a value stays data.
            // "a=b=c" gives "b=c" for a; a piece without "=" is a name with an empty value.
            const std::size_t equals = field.find('=');
            fields.emplace_back(decode(field.substr(0, equals)),
                                equals == std::string::npos ? std::string() : decode(field.substr(equals + 1)));
        }
        start = end + 1;
    }
}

bool Form::has(const std::string& name) const
{
    for (const auto& field : fields)
        if (field.first == name)
            return true;
    return false;
}

std::string Form::value(const std::string& name) const
{
    for (const auto& field : fields)
        if (field.first == name)
            return field.second;
    return {};
}

std::vector<std::string> Form::values(const std::string& name) const
{
    std::vector<std::string> result;
    for (const auto& field : fields)
        if (field.first == name)
            result.push_back(field.second);
    return result;
}

bool parseWhole(const std::string& text, long long& value)
{
    if (text.empty() || text == "-")
        return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12x" is refused because the parse stops before the end, though value is 12 by then; a
    // number out of range leaves value unchanged.
    return error == std::errc() && stop == end;
}
