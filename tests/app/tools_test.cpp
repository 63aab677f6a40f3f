/*
 * Checks rounding to the even neighbour, number texts under a comma locale, and the form of
 * password digests.
 */
#include "app/tools.h"

#include "support/QtPrinters.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Runs a check under a given default locale and puts the previous one back.
struct LocaleScope
{
    // A default-constructed QLocale is the current default; it is stored before the constructor's
    // body replaces it.
    explicit LocaleScope(const QLocale& locale) : previous(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous); }
    QLocale previous;
};

TEST(Tools, VarRoundToTiesToEvenAndKeepsNull)
{
    struct Case { const char* name; double value; int digit; double expected; };
    // The digit is a power of ten, so -2 keeps two decimals. 0.125 and 0.375 are exact in binary
    // and therefore real ties: 12.5 hundredths go to 12, 37.5 to 38.
    const Case cases[] = {
        {"tie down to even", 0.125, -2, 0.12},
        {"tie up to even", 0.375, -2, 0.38},
        {"one decimal", 12.34, -1, 12.3},
        {"four decimals", 1.23456, -4, 1.2346},
        {"negative tie", -2.5, 0, -2.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(VarRoundTo(c.value, c.digit).toDouble(), c.expected, 1e-12) << c.name;
    EXPECT_TRUE(VarRoundTo(QVariant(), -4).isNull());
}

TEST(Tools, DecimalSeparatorsUnderCommaLocale)
{
    LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(LocalizeDecimalSeparator("1.5"), "1,5");
    EXPECT_EQ(LocalizeDecimalSeparator("1,5"), "1,5");
    // The dot is read as the decimal point although the default locale uses a comma.
    EXPECT_DOUBLE_EQ(DotStrToFloat("0.0125"), 0.0125);
    EXPECT_THROW(DotStrToFloat("abc"), EConvertError);
    EXPECT_THROW(DotStrToFloat(""), EConvertError);
}

TEST(Tools, PasswordDigestIsLowercaseHexOfMd5)
{
    EXPECT_EQ(PasswordDigest(""), "d47674ac2c7e54972b55dccb0338e717");
    EXPECT_EQ(PasswordDigest("abc"), "9098b617171e5464c43a69093fed6963");
}

} // namespace
