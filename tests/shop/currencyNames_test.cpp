/*
 * Checks which name a currency is shown under: the one ICU has for the window's language, or the
 * shop's stored name for English, for a code ICU does not know and for an empty code.
 */
#include "shop/currencyNames.h"

#include <gtest/gtest.h>

TEST(CurrencyNames, ReadInTheWindowsLanguageOrAsStored)
{
    struct Case
    {
        const char* name;
        QString code, stored, language, shown;
    };
    // "Lev (old)" is no standard name, so replacing it in English would show.
    const Case cases[] = {
        {"Bulgarian in Bulgarian", "BGN", "Bulgarian Lev", "bg", QStringLiteral("Български лев")},
        {"euro in Bulgarian", "EUR", "Euro", "bg", QStringLiteral("Евро")},
        {"euro in Russian", "EUR", "Euro", "ru", QStringLiteral("Евро")},
        {"lev in Russian", "BGN", "Bulgarian Lev", "ru", QStringLiteral("Болгарский лев")},
        {"English keeps the shop's own name", "BGN", "Lev (old)", "en", "Lev (old)"},
        {"a code ICU does not know", "QQQ", "Shop tokens", "bg", "Shop tokens"},
        {"no code", "", "Euro", "bg", "Euro"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyName(c.code, c.stored, c.language), c.shown) << c.name;
}
