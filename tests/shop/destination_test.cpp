/*
 * Checks how a dialled number is turned into a country, a place, a line type and a warning flag,
 * and how these are put into one text. DestinationOf names the country in the language of the
 * default QLocale, so the tests set that locale before they call it.
 */
#include "shop/destination.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using TFlag = TDestination::TFlag;

class DestinationTest : public ::testing::Test
{
protected:
    // FBefore took the default locale when the fixture was built, before the test body changed it,
    // and it is put back even if the test fails.
    void TearDown() override { QLocale::setDefault(FBefore); }
    QLocale FBefore;
};

TEST_F(DestinationTest, NumbersAsTheServiceSendsThem)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        const char* name;
        const char* number;
        const char* country;
        const char* place;
        const char* type;
        TFlag flag;
    };
    // A leading 00 or + changes nothing. Numbers starting with 1 share one plan, so the country
    // decides the flag: the United States and Canada get none, Jamaica does. An unassigned range
    // still yields its country with place and type empty, while text without digits yields nothing
    // at all.
    const Case cases[] = {
        {"a city", "4930123456", "Germany", "Berlin", "fixed line", TFlag::None},
        {"with 00 in front", "004930123456", "Germany", "Berlin", "fixed line", TFlag::None},
        {"with + in front", "+4930123456", "Germany", "Berlin", "fixed line", TFlag::None},
        {"a mobile: no place", "359888123456", "Bulgaria", "", "mobile", TFlag::None},
        {"a US state", "12015550123", "United States", "New Jersey", "fixed line or mobile", TFlag::None},
        {"Canada is home on the plan", "14165550123", "Canada", "Ontario", "fixed line or mobile", TFlag::None},
        {"premium rate", "449098765432", "United Kingdom", "", "premium rate", TFlag::PremiumRate},
        {"shared cost", "33810123456", "France", "", "shared cost", TFlag::SharedCost},
        {"Jamaica dials like the US", "18765123456", "Jamaica", "", "mobile", TFlag::NorthAmericaAbroad},
        {"Iridium", "881612345678", "Satellite", "", "mobile", TFlag::Satellite},
        {"Thuraya", "8821612345678", "Satellite", "", "internet telephony", TFlag::Satellite},
        {"a range the plans do not hold keeps its country", "447700900123", "United Kingdom", "", "", TFlag::None},
        {"an unknown number on the plan is not flagged", "1900555", "United States", "", "", TFlag::None},
        {"no number", "", "", "", "", TFlag::None},
        {"not digits", "abc", "", "", "", TFlag::None},
    };
    for (const Case& c : cases) {
        const TDestination d = DestinationOf(QString::fromUtf8(c.number));
        EXPECT_EQ(d.Country, QString::fromUtf8(c.country)) << c.name;
        EXPECT_EQ(d.Place, QString::fromUtf8(c.place)) << c.name;
        EXPECT_EQ(d.Type, QString::fromUtf8(c.type)) << c.name;
        EXPECT_EQ(d.Flag, c.flag) << c.name;
    }
}

TEST_F(DestinationTest, CountryInTheShopsLanguage)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(DestinationOf("4930123456").Country, QString::fromUtf8("Германия"));
    // The locale changes between two calls, so the country's name has to be looked up anew and not
    // kept from the first call.
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    EXPECT_EQ(DestinationOf("79161234567").Country, QString::fromUtf8("Русия"));
}

TEST_F(DestinationTest, TextLeavesOutWhatIsNotKnown)
{
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. An empty place or type must take its comma or brackets with it.
    EXPECT_EQ((TDestination{"Germany", "Berlin", "fixed line"}).Text(), "Germany, Berlin (fixed line)");
    EXPECT_EQ((TDestination{"United Kingdom", "", ""}).Text(), "United Kingdom");
    EXPECT_EQ(TDestination{}.Text(), "");
}

} // namespace
