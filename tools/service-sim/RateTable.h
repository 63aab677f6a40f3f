#pragma once

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

// The service's own price list: routes in the international form with the "00" prefix
// ("0044", "00447"), a destination name and a price in euro per minute.
class RateTable
{
public:
    struct Route
    {
        std::string prefix;
        std::string name;
        double price = 0;
    };

    // "route;name;price" lines; "#" starts a comment. Throws std::runtime_error.
    static RateTable load(const std::string& path);
    // count invented routes, for measuring large price lists.
    static RateTable synthetic(int count);

    const std::vector<Route>& routes() const { return list; }
    // The route of the longest prefix of "00" + number, or nullptr.
    const Route* lookup(const std::string& number) const;
    // A plausible number to dial somewhere in the table (without "00").
    std::string randomNumber(std::mt19937& random) const;

private:
    void add(Route route);

    std::vector<Route> list;
    std::unordered_map<std::string, std::size_t> byPrefix;
    std::size_t longest = 0;
};
