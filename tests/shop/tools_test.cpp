/*
 * Checks the small text and number helpers: rounding, decimal text in two dialects, and password
 * digests. Most of it is tables of cases run in a loop, with the case named in the message when
 * one fails. The decimal tests switch the process's default locale to show where a helper follows
 * it and where it must not.
 */
#include "shop/configText.h"

#include "operators/passwordDigest.h"
#include "service/decimalText.h"
#include "service/rounding.h"
#include "support/QtPrinters.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Runs a check under a given default locale and puts the previous one back.
struct LocaleScope
{
    // The member is filled before the body runs, so it holds the old default and not the new one.
    explicit LocaleScope(const QLocale& locale) : previous(QLocale()) { QLocale::setDefault(locale); }
    // Runs on each way out of the scope, also when an ASSERT leaves a test early, so later tests
    // don't inherit the locale.
    ~LocaleScope() { QLocale::setDefault(previous); }
    QLocale previous;
};

TEST(Tools, VarRoundToTiesToEvenOnTheDecimalValueAndKeepsNull)
{
    // digit is the power of ten to round to: -2 is hundredths, 0 is units and 1 is tens. So 125 to
    // tens is a tie between 12 and 13 tens, and the even 12 gives 120.
    struct Case { const char* name; double value; int digit; double expected; };
    const Case cases[] = {
        {"tie down to even", 0.125, -2, 0.12},
        {"tie up to even", 0.375, -2, 0.38},
        {"one decimal", 12.34, -1, 12.3},
        {"four decimals", 1.23456, -4, 1.2346},
        {"negative tie", -2.5, 0, -2.0},
        // Ties of the decimal value whose doubles lie a hair below or above half-way.
        {"0.1545 x 1.1, a hair above", 0.1545 * 1.1, -4, 0.17},
        {"0.16995, a hair below", 0.16995, -4, 0.17},
        {"1.005, a hair below, to even", 1.005, -2, 1.0},
        {"1.015, a hair below", 1.015, -2, 1.02},
        {"2.675, a hair below", 2.675, -2, 2.68},
        {"0.00005, to even zero", 0.00005, -4, 0.0},
        {"negative, a hair below", -0.16995, -4, -0.17},
        {"one decimal of a margin percent", 100.0 * 0.0123 / 0.1, -1, 12.3},
        {"to tens", 125.0, 1, 120.0},
        {"near a tie is no tie", 0.169949, -4, 0.1699},
    };
    // Compared without a tolerance. 0.16995 to four decimals is a tie between 1699 and 1700, and
    // the even one gives 0.17, though the double itself is not exactly half-way; 0.169949 is below
    // the tie and gives 0.1699.
    for (const auto& c : cases)
        EXPECT_EQ(VarRoundTo(c.value, c.digit).toDouble(), c.expected) << c.name;
    // A null must not turn into a rounded 0.
    EXPECT_TRUE(VarRoundTo(QVariant(), -4).isNull());
}

TEST(Tools, DecimalSeparatorsUnderCommaLocale)
{
    LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(LocalizeDecimalSeparator("1.5"), "1,5");
    // Text that already has the comma comes back as it is.
    EXPECT_EQ(LocalizeDecimalSeparator("1,5"), "1,5");
    // The dot is read as the decimal point even though the locale's own is a comma.
    EXPECT_DOUBLE_EQ(DotStrToFloat("0.0125"), 0.0125);
    EXPECT_THROW(DotStrToFloat("abc"), EConvertError);
    // Empty text is an error, not 0.
    EXPECT_THROW(DotStrToFloat(""), EConvertError);
}

TEST(Tools, DecimalTextIsStrictUnderEveryLocale)
{
    // Each text goes to two readers with different rules. service tells whether DotStrToFloat
    // takes it, store whether ConfigTextToDouble does; the second also takes a single comma as the
    // decimal point and blanks around the number. With it "1,500" is 1.5, not fifteen hundred.
    struct Case { const char* text; bool service; double serviceValue; bool store; double storeValue; };
    // Fills the value column of a refused text and is not compared with anything.
    const double refused = 0;
    const Case cases[] = {
        {"0.0125", true, 0.0125, true, 0.0125},
        {"-2.5", true, -2.5, true, -2.5},
        {"42", true, 42, true, 42},
        {"5.", true, 5, true, 5},
        {".5", true, 0.5, true, 0.5},
        {"1,5", false, refused, true, 1.5},
        {"1,500", false, refused, true, 1.5},
        {"1,000.5", false, refused, false, refused},
        {"1.000.5", false, refused, false, refused},
        {"1e3", false, refused, false, refused},
        {"nan", false, refused, false, refused},
        {"inf", false, refused, false, refused},
        {"-inf", false, refused, false, refused},
        {"+1.5", false, refused, false, refused},
        {" 1.5", false, refused, true, 1.5},
        {"1.5 ", false, refused, true, 1.5},
        {"0x10", false, refused, false, refused},
        {"-", false, refused, false, refused},
        {".", false, refused, false, refused},
        {"", false, refused, false, refused},
    };
    // A 1 with 400 zeros is well formed but beyond the range of a double, so it must be refused
    // and not read as infinity.
    const QString huge = "1" + QString(400, '0');
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale::c()}) {
        LocaleScope scope(locale);
        const std::string where = locale.name().toStdString() + ": ";
        for (const auto& c : cases) {
            if (c.service)
                EXPECT_DOUBLE_EQ(DotStrToFloat(c.text), c.serviceValue) << where << c.text;
            else
                EXPECT_THROW(DotStrToFloat(c.text), EConvertError) << where << c.text;
            // None of the texts reads as -7, so finding it afterwards proves that a refused text
            // left the caller's variable alone.
            double stored = -7;
            EXPECT_EQ(ConfigTextToDouble(c.text, stored), c.store) << where << c.text;
            EXPECT_DOUBLE_EQ(stored, c.store ? c.storeValue : -7) << where << c.text;
        }
        EXPECT_THROW(DotStrToFloat(huge), EConvertError) << where << "overflow";
    }
}

TEST(Tools, StoredDecimalsReadBackWithoutAnExponent)
{
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        LocaleScope scope(locale);
        // Values very small, very large, negative and without a finite decimal form. An exponent
        // in the text would be fatal, since ConfigTextToDouble refuses such text as "1e3".
        for (const double value : {1.95583, 0.00001, 1e20, -655.957, 1.0 / 3}) {
            const QString text = ConfigDoubleText(value);
            EXPECT_FALSE(text.contains('e', Qt::CaseInsensitive)) << text.toStdString();
            double back = 0;
            ASSERT_TRUE(ConfigTextToDouble(text, back)) << text.toStdString();
            // The tolerance grows with the value: 1/3 can't be written out in full, and a fixed
            // margin would mean nothing at 1e20.
            EXPECT_NEAR(back, value, std::abs(value) * 1e-14) << text.toStdString();
        }
        // The text is written with the locale's own decimal point, which is why the reader has to
        // take a comma as well as a dot.
        EXPECT_EQ(ConfigDoubleText(1.95583), locale.decimalPoint() == "," ? "1,95583" : "1.95583");
    }
}

TEST(Tools, PasswordsOfTheOlderProgramMatchThroughWindows1251)
{
    // typed is what the user enters and stored the digest kept in the database. One password may
    // match either of two digests, depending on the encoding it was digested in.
    struct Case { const char* name; QString typed; const char* stored; bool matches; };
    const Case cases[] = {
        {"new digest, UTF-8", QString::fromUtf8("пароль"), "e2786bec8b3d2388727df8c9bf5be62e", true},
        {"older digest, Windows-1251", QString::fromUtf8("пароль"), "744551cc7bf1102f833ee4452942fd21", true},
        {"euro sign of Windows-1251", QString::fromUtf8("€uro"), "671da4c82a1245ffdee3b505fb53ef8f", true},
        {"ASCII", "abc", "9098b617171e5464c43a69093fed6963", true},
        {"wrong password", QString::fromUtf8("парол"), "744551cc7bf1102f833ee4452942fd21", false},
        {"not in Windows-1251", QString::fromUtf8("日本"), "d47674ac2c7e54972b55dccb0338e717", false},
        {"upper-case digest", "abc", "900150983CD24FB0D6963F7D28E17F72", false},
    };
    // The digests are compared letter by letter, so the right one in upper case does not match.
    // Text that Windows-1251 cannot hold must not match through that encoding.
    for (const auto& c : cases)
        EXPECT_EQ(PasswordMatches(c.typed, c.stored), c.matches) << c.name;
    // The older encoding serves for matching alone; PasswordDigest does not produce it.
    EXPECT_EQ(PasswordDigest(QString::fromUtf8("пароль")), "e2786bec8b3d2388727df8c9bf5be62e") << "new digests stay UTF-8";
}

TEST(Tools, PasswordDigestIsLowercaseHexOfMd5)
{
    EXPECT_EQ(PasswordDigest(""), "d47674ac2c7e54972b55dccb0338e717");
    EXPECT_EQ(PasswordDigest("abc"), "9098b617171e5464c43a69093fed6963");
}

} // namespace
