/*
 * Checks the texts that ui::formatFloat makes from a number and a picture, and those of
 * ui::fixedText for a fixed number of decimals. The expected texts depend on the process-wide
 * default locale, so each test sets the one it needs and puts the previous one back at its end.
 */
#include "platform/ui/NumberFormat.h"
#include "support/QtPrinters.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(NumberFormat, FormatsThePicturesTheWindowsUse)
{
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    struct Case { const char* name; const char* format; double value; const char* text; };
    // Semicolons part a picture into sections for positive, negative and zero values, and a value
    // that rounds to zero counts as zero: -0.001 under the three-part picture gives "nil". Ties go
    // to the even digit, judged by the decimal the number stands for: 2.675 gives 2.68 and 1.005
    // gives 1.00. 0.12345000001 lies above the half and so goes up to 0.1235. The last case is
    // 0.16995, a tie that rounds to 0.1700.
    const Case cases[] = {
        {"money", ",0.0000;-,0.0000", 1234567.891249, "1,234,567.8912"},
        {"money negative", ",0.0000;-,0.0000", -0.5, "-0.5000"},
        {"money zero", ",0.0000;-,0.0000", 0, "0.0000"},
        {"one decimal", ",0.0;-,0.0", 12.34, "12.3"},
        {"count footer", "Total: #####", 42, "Total: 42"},
        {"count footer zero", "Total: #####", 0, "Total: "},
        {"plain sum", "####", 1234.4, "1234"},
        {"rounds half up at four decimals", ",0.0000", 0.12345000001, "0.1235"},
        {"no negative section", "0.00", -3.456, "-3.46"},
        {"negative rounding to zero", "0.00", -0.001, "0.00"},
        {"negative rounding to zero beside a negative section", ",0.0000;-,0.0000", -0.00004, "0.0000"},
        {"negative rounding to zero, zero section", "0.00;-0.00;\"nil\"", -0.001, "nil"},
        {"integer zeros padded and grouped", ",0000.00", 5, "0,005.00"},
        {"optional decimals", "0.0#", 1.5, "1.5"},
        {"optional decimals used", "0.0#", 1.25, "1.25"},
        {"quoted text with a semicolon", "\"a;b\" 0;\"minus\" 0", -7, "minus 7"},
        {"zero section", "0.00;-0.00;\"nil\"", 0, "nil"},
        {"a tie of the decimal held a hair below, to even", "0.00", 1.005, "1.00"},
        {"a tie of the decimal held a hair below, up to even", "0.00", 2.675, "2.68"},
        {"an exact tie, to even", "0.00", 0.125, "0.12"},
        {"half-way at four decimals", ",0.0000;-,0.0000", 0.1545 + 0.1545 * 10 / 100, "0.1700"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::formatFloat(c.format, c.value), c.text) << c.name;
    QLocale::setDefault(previous);
}

TEST(NumberFormat, FixedDecimalsNeverShowMinusZero)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    struct Case { double value; int decimals; const char* text; };
    // The sign depends on the rounded value: -0.004 becomes zero and loses it, while -0.006
    // becomes -0,01 and keeps it. The thousands are not grouped here.
    const Case cases[] = {{-0.004, 2, "0,00"}, {-0.0, 2, "0,00"}, {-0.5, 2, "-0,50"}, {-0.006, 2, "-0,01"}, {1234.5, 2, "1234,50"}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::fixedText(c.value, c.decimals), QString::fromUtf8(c.text)) << c.value;
    QLocale::setDefault(previous);
}

TEST(NumberFormat, FollowsTheLocaleSeparators)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German swaps the two separators. The locale is changed twice within one test, so separators
    // remembered from the first call would show in the second.
    EXPECT_EQ(ui::formatFloat(ui::MoneyFormat, 1234.5), "1.234,5000");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ui::formatFloat(ui::MoneyFormat, 1234.5), "1,234.5000") << "a locale changed back is followed";
    QLocale::setDefault(previous);
}

} // namespace
