/*
 * Normalises a typed number, then finds its destination and its rate under that one form. A quote
 * is filled step by step and returned early, so an unreadable number leaves it empty and a number
 * without a rate still carries its destination.
 */
#include "booths/priceQuote.h"

#include "booths/rateLookup.h"

#include "shop/checkoutTotals.h"

#include <QLocale>

QString DialledNumber(const QString& ATyped)
{
    QString digits;
    for (const QChar c : ATyped.trimmed()) {
        // isDigit also accepts the digits of other scripts; only ASCII ones are kept.
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('+') && digits.isEmpty())
            digits = QStringLiteral("00");
        else if (!QStringLiteral(" -.()/").contains(c))
            return {};
    }
    if (digits.isEmpty() || digits == QStringLiteral("00"))
        return {};
    // "+44 20", "0044 20" and "44 20" all give "004420".
    return digits.startsWith(QStringLiteral("00")) ? digits : QStringLiteral("00") + digits;
}

TPriceQuote QuoteNumber(TRateLookup& ARates, const QString& ATyped)
{
    TPriceQuote quote;
    quote.Dialled = DialledNumber(ATyped);
    if (quote.Dialled.isEmpty())
        return quote;
    quote.Destination = DestinationOf(quote.Dialled);
    const std::optional<TRateValues> rate = ARates.Find(quote.Dialled);
    if (!rate)
        return quote;
    const std::optional<TRateLookup::TRoute> route = ARates.Route(quote.Dialled);
    quote.Priced = true;
    quote.Route = route ? route->Route : QString();
    quote.RouteName = route ? route->RouteName : QString();
    quote.Vat = rate->Vat;
    // As a call is billed: the VAT on the selling price and on the fee.
    quote.PricePerMinute = rate->SellingPriceLocal * (1 + rate->Vat / 100);
    // With 20 percent VAT a fee of 0.10 becomes 0.12, unrounded until QuoteAmount.
    quote.ConnectionFee = rate->ConnectionFeeLocal * (1 + rate->Vat / 100);
    return quote;
}

QString QuoteAmount(double AValue)
{
    return QLocale().toString(Cents(AValue), 'f', 2);
}
