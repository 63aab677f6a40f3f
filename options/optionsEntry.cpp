/*
 * Turns the billing and exchange rate texts into numbers, stopping at the first bad one and naming
 * its field so the caller can point to it.
 */
#include "options/optionsEntry.h"

#include "shop/configText.h"

#include <QCoreApplication>
#include <cmath>

namespace {

bool ReadSeconds(const QString& text, int minimum, int& value)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    // toInt also fails above 2147483647, so an overlong number is refused rather than wrapped.
    if (!ok || seconds < minimum)
        return false;
    value = seconds;
    return true;
}

QString Translated(const char* text)
{
    // The context has to match the one in QT_TRANSLATE_NOOP, or no translation is found.
    return QCoreApplication::translate("TfOptions", text);
}

} // namespace

std::optional<TOptionsEntry::Problem> TOptionsEntry::Read(const QString& AGraceTime, const QString& ABillingStep1,
                                                          const QString& ABillingStep2, const QString& AExchangeRate,
                                                          TOptionsEntry& AEntry)
{
    TOptionsEntry entry;
    if (!ReadSeconds(AGraceTime, 0, entry.GraceTime))
        return Problem{Field::GraceTime, Translated(QT_TRANSLATE_NOOP("TfOptions", "Grace time must be a whole number of seconds."))};
    if (!ReadSeconds(ABillingStep1, 1, entry.BillingStep1))
        return Problem{Field::BillingStep1, Translated(QT_TRANSLATE_NOOP("TfOptions", "Billing step must be a whole number of seconds, at least 1."))};
    if (!ReadSeconds(ABillingStep2, 1, entry.BillingStep2))
        return Problem{Field::BillingStep2, Translated(QT_TRANSLATE_NOOP("TfOptions", "Billing step must be a whole number of seconds, at least 1."))};
    // Infinity and NaN would both get past the test for zero or less.
    if (!ConfigTextToDouble(AExchangeRate, entry.ExchangeRate) || !std::isfinite(entry.ExchangeRate)
        || entry.ExchangeRate <= 0)
        return Problem{Field::ExchangeRate, Translated(QT_TRANSLATE_NOOP("TfOptions", "Exchange rate must be a positive number of local units per euro."))};
    // Copied only after all four checks, so a refused entry leaves AEntry untouched.
    AEntry = entry;
    return std::nullopt;
}

int RefreshPeriodOf(const QString& AText)
{
    bool ok = false;
    const int seconds = AText.trimmed().toInt(&ok);
    // Unreadable text becomes 0, which callers treat as a period that is too short.
    return ok ? seconds : 0;
}
