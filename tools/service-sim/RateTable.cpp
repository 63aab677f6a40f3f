/*
 * Holds the routes in a list and, beside it, a map from each prefix to its position there and the
 * length of the longest prefix. add keeps the three in step, and both load and synthetic fill a
 * table through it. lookup and randomNumber then just read.
 */
#include "RateTable.h"

#include <fstream>
#include <stdexcept>

void RateTable::add(Route route)
{
    longest = std::max(longest, route.prefix.size());
    // Must come before push_back: the size is still the new route's index, and the prefix is not
    // yet moved away. For a repeated prefix the later route wins the lookup.
    byPrefix[route.prefix] = list.size();
    list.push_back(std::move(route));
}

RateTable RateTable::load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read the rate table " + path);
    RateTable table;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        // First and last semicolon, so a name may hold some itself.
        const std::size_t first = line.find(';');
        const std::size_t second = line.rfind(';');
        if (first == std::string::npos || first == second || line.compare(0, 2, "00") != 0)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": expected 00route;name;price");
        table.add({line.substr(0, first), line.substr(first + 1, second - first - 1), std::stod(line.substr(second + 1))});
    }
    if (table.list.empty())
        throw std::runtime_error("the rate table " + path + " is empty");
    return table;
}

RateTable RateTable::synthetic(int count)
{
    RateTable table;
    table.list.reserve(static_cast<std::size_t>(count));
    // i = 0 gives "002000", i = 799 "009990" and i = 800 "002001".
    for (int i = 0; i < count; ++i) {
        // Distinct prefixes of growing length under invented country codes 2xx..9xx.
        const std::string prefix = "00" + std::to_string(200 + i % 800) + std::to_string(i / 800);
        table.add({prefix, "Destination " + std::to_string(i + 1) + (i % 3 ? " - Mobile" : ""),
                   0.01 + (i % 997) / 1000.0});
    }
    return table;
}

const RateTable::Route* RateTable::lookup(const std::string& number) const
{
    const std::string full = "00" + number;
    // Longest first: with routes "0044" and "00447", the number 4477 tries "004477", then finds
    // "00447". The loop ends above length 2, so "00" alone never matches.
    for (std::size_t length = std::min(longest, full.size()); length > 2; --length) {
        const auto found = byPrefix.find(full.substr(0, length));
        if (found != byPrefix.end())
            return &list[found->second];
    }
    return nullptr;
}

std::string RateTable::randomNumber(std::mt19937& random) const
{
    // The list must not be empty, or size() - 1 wraps round to a huge index.
    const Route& route = list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    std::string number = route.prefix.substr(2);
    std::uniform_int_distribution<int> digit(0, 9);
    while (number.size() < 11)
        number += static_cast<char>('0' + digit(random));
    return number;
}
