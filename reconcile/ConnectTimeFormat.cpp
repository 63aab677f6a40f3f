/*
 * Reads connect times by a pattern such as "dd.MM.yyyy H:mm". The constructor cuts the pattern
 * into tokens once, each a date or time field or a single literal character, and Read then walks a
 * text along them. A text is accepted only if it fits the pattern from end to end and gives a real
 * date and time.
 */
#include "reconcile/ConnectTimeFormat.h"

TConnectTimeFormat::TConnectTimeFormat(const QString& APattern)
{
    const QByteArray pattern = APattern.toLatin1();
    unsigned seen = 0;
    for (qsizetype i = 0; i < pattern.size();) {
        const char letter = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter)
            ++run;
        TPart part = TPart::Literal;
        switch (letter) {
        case 'y': part = run == 4 ? TPart::Year : TPart::Literal; break;
        case 'M': part = TPart::Month; break;
        case 'd': part = TPart::Day; break;
        case 'H': part = TPart::Hour; break;
        case 'm': part = TPart::Minute; break;
        case 's': part = TPart::Second; break;
        default: break;
        }
        if (part == TPart::Literal || (part != TPart::Year && run > 2)) {
            if (letter == 'y' || letter == 'M' || letter == 'd' || letter == 'H' || letter == 'm' || letter == 's')
                return;   // a run this reader does not know: no format rather than a wrong one
            for (qsizetype k = 0; k < run; ++k)
                FTokens.append({TPart::Literal, 0, letter});
        } else {
            // Two letters demand two digits, one letter takes one or two: "dd" refuses "5", "d"
            // accepts "5" and "15". Read gives the year its own width of four.
            FTokens.append({part, part == TPart::Year ? 2 : int(run == 2 ? 2 : 1), 0});
            seen |= 1u << int(part);
        }
        i += run;
    }
    // Seconds are not required; without them Read leaves them at 0.
    const unsigned needed = (1u << int(TPart::Year)) | (1u << int(TPart::Month)) | (1u << int(TPart::Day))
                            | (1u << int(TPart::Hour)) | (1u << int(TPart::Minute));
    FValid = (seen & needed) == needed;
}

std::optional<QDateTime> TConnectTimeFormat::Read(std::string_view AText) const
{
    if (!FValid)
        return std::nullopt;
    int values[7] = {0, 0, 0, 0, 0, 0, 0};
    size_t at = 0;
    const auto digit = [&AText](size_t i) { return i < AText.size() && AText[i] >= '0' && AText[i] <= '9'; };
    for (const TToken& token : FTokens) {
        if (token.Part == TPart::Literal) {
            if (at >= AText.size() || AText[at] != token.Literal)
                return std::nullopt;
            ++at;
            continue;
        }
        const int width = token.Part == TPart::Year ? 4 : 2;
        int count = 0;
        int value = 0;
        // Takes as many digits as the field may hold, without looking ahead. With the pattern
        // "Hmm", the text "907" gives hour 90 and leaves one digit for the minutes, so it is
        // refused.
        while (count < width && digit(at)) {
            value = value * 10 + (AText[at] - '0');
            ++at;
            ++count;
        }
        if (count == 0 || (token.Digits == 2 && count != width))
            return std::nullopt;
        values[int(token.Part)] = value;
    }
    // Text after the last field is refused, not ignored.
    if (at != AText.size())
        return std::nullopt;
    const QDate date(values[int(TPart::Year)], values[int(TPart::Month)], values[int(TPart::Day)]);
    const QTime time(values[int(TPart::Hour)], values[int(TPart::Minute)], values[int(TPart::Second)]);
    // The digits may fit and still name no time, such as 31.02. or hour 25.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}
