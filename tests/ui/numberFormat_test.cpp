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
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::formatFloat(c.format, c.value), c.text) << c.name;
    QLocale::setDefault(previous);
}

TEST(NumberFormat, FollowsTheLocaleSeparators)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ui::formatFloat(ui::MoneyFormat, 1234.5), "1.234,5000");
    QLocale::setDefault(previous);
}

} // namespace
