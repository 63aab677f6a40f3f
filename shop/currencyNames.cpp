#include "shop/currencyNames.h"

#include <QLocale>
#include <unicode/ucurr.h>

QString CurrencyName(const QString& ACode, const QString& AStoredName, const QString& ALanguage)
{
    if (ALanguage.isEmpty() || ALanguage == QLatin1String("en") || ACode.size() != 3)
        return AStoredName;
    const UChar code[4] = {ACode[0].unicode(), ACode[1].unicode(), ACode[2].unicode(), 0};
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoice = false;
    int32_t length = 0;
    const UChar* name = ucurr_getName(code, ALanguage.toLatin1().constData(), UCURR_LONG_NAME, &isChoice, &length,
                                      &status);
    // A default or fallback answer is the code itself or another language's name.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || status == U_USING_FALLBACK_WARNING || !name)
        return AStoredName;
    const QString translated = QString::fromUtf16(reinterpret_cast<const char16_t*>(name), length);
    // ICU writes the names as they read inside a sentence ("български лев"); a list
    // starts each with a capital.
    return QLocale(ALanguage).toUpper(translated.left(1)) + translated.mid(1);
}
