/*
 * Sends snapshot rates through EncodeSnapshotRates and DecodeSnapshotRates and expects the same
 * values back, and a db::DatabaseError for bytes that are damaged.
 */
#include "platform/db/DatabaseError.h"
#include "rates/ratesSnapshotRows.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Compares the bytes because == would take -0.0 for 0.0 and hide a lost sign.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What a snapshot must give back bit for bit: a stored price is compared exactly by the
// next fetch, and Undo promises the group as it was.
TEST(SnapshotRates, EveryRateComesBackExactly)
{
    std::vector<TSnapshotRate> rates(4);
    rates[0] = {7, "0049", "Germany", false, {0.1, 0.15, 0.12, 0.18, 0.02, 0.03, 0, 0, 20}};
    // Figures that a detour through text or rounding could change: a negative zero, the smallest
    // denormal, a huge number and a third.
    rates[1] = {8, "00359", QString::fromUtf8("България – Мобилни €"), false,
                {-0.0, std::numeric_limits<double>::denorm_min(), 1e300, -1.0 / 3, 0, 0, 0.5, 0.75, -12.5}};
    rates[2] = {2147483647, "0", QString(), true, {}};   // a rate without a name
    rates[3] = {-1, "", "", false, {}};                 // an empty name is not a missing one
    const std::vector<TSnapshotRate> back = DecodeSnapshotRates(EncodeSnapshotRates(rates));
    // Stops here on a different count, since the loop indexes both lists by the same number.
    ASSERT_EQ(back.size(), rates.size());
    for (size_t i = 0; i < rates.size(); ++i) {
        EXPECT_EQ(back[i].RateID, rates[i].RateID) << i;
        EXPECT_EQ(back[i].Route, rates[i].Route) << i;
        EXPECT_EQ(back[i].RouteName, rates[i].RouteName) << i;
        EXPECT_EQ(back[i].RouteNameNull, rates[i].RouteNameNull) << i;
        for (size_t f = 0; f < rates[i].Figures.size(); ++f)
            EXPECT_TRUE(SameBits(back[i].Figures[f], rates[i].Figures[f])) << i << " figure " << f;
    }
    EXPECT_TRUE(DecodeSnapshotRates(EncodeSnapshotRates({})).empty());
}

TEST(SnapshotRates, BytesThatAreNoSnapshotAreRefused)
{
    std::vector<TSnapshotRate> rates(3);
    rates[1].Route = "0049";
    // The bytes before compression, so that the cases can damage the content and pack it again:
    // the fault then lies inside data that still uncompresses.
    const QByteArray plain = qUncompress(EncodeSnapshotRates(rates));
    // The last two cases rely on the layout: bytes 0 to 3 tell the form and bytes 4 to 7 the
    // number of rates. If that layout changes, these offsets must follow.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"no bytes", QByteArray()},
        {"not compressed", plain},
        {"cut short", qCompress(plain.left(plain.size() - 1))},
        {"bytes left over", qCompress(plain + '\0')},
        {"more rates counted than the bytes hold",
         qCompress(plain.left(4) + QByteArray("\xff\xff\xff\x0f", 4) + plain.mid(8))},
        {"another form", qCompress(QByteArray("\x02\0\0\0", 4) + plain.mid(4))},
    };
    for (const auto& c : cases)
        EXPECT_THROW(DecodeSnapshotRates(c.bytes), db::DatabaseError) << c.name;
}

} // namespace
