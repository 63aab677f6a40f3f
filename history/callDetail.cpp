/*
 * Reads one stored call and renders it as an HTML table that accounts for its charge. The amounts
 * come from the database as stored; the minute price and the VAT rate are worked back from them.
 * The billed length is not recalculated either: it is tested against the settings passed in, and
 * the result is put into words.
 */
#include "history/callDetail.h"

#include "platform/db/Query.h"
#include "shop/checkoutTotals.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>
#include <stdexcept>

namespace {

// The texts are marked with QT_TRANSLATE_NOOP where they are used and looked up here at run time,
// so both places must name the same context.
QString Translated(const char* AText)
{
    return QCoreApplication::translate("TCallDetail", AText);
}

QString Length(int ASeconds)
{
    // 75 seconds give "0:01:15 (75 s)".
    return QStringLiteral("%1 (%2 s)").arg(QTime(0, 0).addSecs(ASeconds).toString(QStringLiteral("H:mm:ss"))).arg(ASeconds);
}

QString Money(double ACents, const QString& ACurrency)
{
    return QLocale().toString(ACents, 'f', 2) + QLatin1Char(' ') + ACurrency;
}

} // namespace

double TCallDetail::PricePerMinute() const
{
    // A charge of 0.30 for 90 billed seconds gives 0.30 * 60 / 90 = 0.20 a minute. The test keeps
    // a billed length of 0 from dividing by zero.
    return BillLengthS > 0 ? Selling * 60 / BillLengthS : 0;
}

double TCallDetail::VatPercent() const
{
    const double base = Selling + ConnectionFee;
    // VAT of 0.38 on a charge and fee of 2.00 together gives 19 percent.
    return base != 0 ? Vat * 100 / base : 0;
}

TCallDetail CallDetailOf(db::Database& ADatabase, db::Transaction& ARead, int ACallID, bool ALocal)
{
    db::Query call(ADatabase, ARead);
    // The two statements differ in their amount columns alone. The values are read by position
    // below, so both must keep the same columns in the same order.
    call.setSql(QString::fromLatin1(ALocal ? "SELECT S.BOOTH_NUM, C.CALLED_NUM, C.ROUTE_NAME, C.CONNECT_TIME, C.CALL_LENGTH_S,"
                                        " C.BILL_LENGTH_S, C.SELLING_PRICE_LOCAL, C.CONNECTION_FEE_LOCAL, C.VAT_LOCAL"
                                        " FROM CALLS C JOIN SESSIONS S ON (C.SESSION_ID = S.SESSION_ID) WHERE C.CALL_ID = :ACallID"
                                      : "SELECT S.BOOTH_NUM, C.CALLED_NUM, C.ROUTE_NAME, C.CONNECT_TIME, C.CALL_LENGTH_S,"
                                        " C.BILL_LENGTH_S, C.SELLING_PRICE_EURO, C.CONNECTION_FEE_EURO, C.VAT_EURO"
                                        " FROM CALLS C JOIN SESSIONS S ON (C.SESSION_ID = S.SESSION_ID) WHERE C.CALL_ID = :ACallID"));
    call.setParam(QStringLiteral("ACallID"), ACallID);
    call.exec();
    // The join drops a call whose session row is gone, so that case ends here too.
    if (!call.next())
        throw std::runtime_error(Translated(QT_TRANSLATE_NOOP("TCallDetail", "The call is no longer in the database."))
                                     .toStdString());
    // The values fill TCallDetail in the order its fields are declared; moving a field or a column
    // shifts them all.
    TCallDetail detail{ACallID,
                       call.value(0).toString(),
                       call.value(1).toString(),
                       call.value(2).toString(),
                       call.value(3).toDateTime(),
                       call.value(4).toInt(),
                       call.value(5).toInt(),
                       call.value(6).toDouble(),
                       call.value(7).toDouble(),
                       call.value(8).toDouble()};
    call.close();
    return detail;
}

QString BilledLengthExplained(const TBillingRules& ARules, int ACallLengthS, int ABillLengthS)
{
    // A copy, because the special mode replaces the settings for the test and for the text alike.
    TBillingRules rules = ARules;
    // The special mode bills started minutes after 13 s, whatever the options say.
    if (rules.SpecialMode)
        rules = {13, 60, 60, true};
    // A step below 1 counts as 1, which keeps the division and the remainder below from dividing
    // by zero.
    const int step1 = std::max(rules.BillingStep1, 1);
    const int step2 = std::max(rules.BillingStep2, 1);
    const QString settings = Translated(QT_TRANSLATE_NOOP("TCallDetail", "grace time %1 s, first step %2 s, further steps %3 s"))
                                 .arg(rules.GraceTime)
                                 .arg(step1)
                                 .arg(step2);
    // A call this short that was billed for some length all the same falls through, fails the test
    // below and is put down to other settings.
    if (ACallLengthS <= rules.GraceTime && ABillLengthS == 0)
        return Translated(QT_TRANSLATE_NOOP("TCallDetail", "Within the grace time: not billed by length (%1)."))
            .arg(settings);
    // With steps of 30 and 6, a call of 40 s billed as 42 s has (42 - 30) / 6 = 2 further steps.
    // The number means something only when the remainder tested next is 0.
    const int further = (ABillLengthS - step1) / step2;
    // In the same example 42 s fits, as 12 % 6 is 0, while 45 s does not, as 15 % 6 is 3.
    const bool fits = ACallLengthS > rules.GraceTime && ABillLengthS >= step1 && ABillLengthS >= ACallLengthS
                      && (ABillLengthS - step1) % step2 == 0;
    if (!fits)
        return Translated(QT_TRANSLATE_NOOP("TCallDetail", "Billed with other settings than today's (%1)."))
            .arg(settings);
    // A call of 75 s billed as 120 s reads as 2 × 60 s.
    if (rules.SpecialMode)
        return Translated(QT_TRANSLATE_NOOP("TCallDetail", "Special billing, every started minute in full: %1 × 60 s (%2)."))
            .arg(ABillLengthS / 60)
            .arg(settings);
    return Translated(QT_TRANSLATE_NOOP("TCallDetail", "Past the grace time, the first step and every started further step "
                                                       "in full: %1 s + %2 × %3 s (%4)."))
        .arg(step1)
        .arg(further)
        .arg(step2)
        .arg(settings);
}

QString CallDetailPage(const TCallDetail& ADetail, const TBillingRules& ARules, const QString& ACurrency,
                       const QString& ADestination)
{
    // Caption and value go in with a single arg() call, so a percent sign and digit inside one of
    // them is not taken for a placeholder.
    const auto row = [](const char* ACaption, const QString& AValue) {
        return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(Translated(ACaption), AValue.toHtmlEscaped());
    };
    QString page = QStringLiteral("<h2>%1</h2><table cellpadding=\"3\">")
                       .arg(Translated(QT_TRANSLATE_NOOP("TCallDetail", "Call detail")).toHtmlEscaped());
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Booth:"), ADetail.BoothNum);
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Number:"), ADetail.CalledNum);
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Destination:"), ADestination);
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Route:"), ADetail.RouteName);
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Connected:"), QLocale().toString(ADetail.ConnectTime, QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Length:"), Length(ADetail.CallLengthS));
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Billed length:"), Length(ADetail.BillLengthS));
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "How:"), BilledLengthExplained(ARules, ADetail.CallLengthS, ADetail.BillLengthS));
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Rate:"),
                Translated(QT_TRANSLATE_NOOP("TCallDetail", "%1 a minute")).arg(QLocale().toString(ADetail.PricePerMinute(), 'f', 4) + QLatin1Char(' ') + ACurrency));
    // Each line rounded once; the total is their sum, as printed.
    const double selling = Cents(ADetail.Selling);
    const double fee = Cents(ADetail.ConnectionFee);
    const double vat = Cents(ADetail.Vat);
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Charge for the billed length:"), Money(selling, ACurrency));
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Connection fee:"), Money(fee, ACurrency));
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "VAT:"),
                QStringLiteral("%1 (%2 %)").arg(Money(vat, ACurrency), QLocale().toString(ADetail.VatPercent(), 'f', 2)));
    // Amounts of 0.104 each print as 0.10 three times and total 0.30; the unrounded sum, 0.312,
    // would print 0.31 and not match its lines. The outer Cents clears what adding doubles leaves
    // behind.
    page += row(QT_TRANSLATE_NOOP("TCallDetail", "Total:"), Money(Cents(selling + fee + vat), ACurrency));
    return page + QStringLiteral("</table>");
}
