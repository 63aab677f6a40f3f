/*
 * Turns the bytes of a delimited text file into call records, line by line. The mapping is tested
 * first, its date pattern and then its time zone, so a bad one is refused before a line is looked
 * at. SplitLine then cuts a line into fields, and the five mapped values go through the readers
 * for time, length and cost or are taken as text; one TClockChange serves the whole reading and
 * moves the connect times to the counter's clock. A value that does not read ends the reading with
 * a TProviderFileError, so the caller gets the complete list or none.
 */
#include "reconcile/ProviderFile.h"

#include "reconcile/ConnectTimeFormat.h"
#include "reconcile/ProviderFileError.h"
#include "reconcile/ReconcileTr.h"

#include <QTimeZone>
#include <charconv>
#include <string>
#include <string_view>

namespace {

// The provider's clock to the counter's, an hour at a time: zones change their offset
// on the hour, and a file's calls come mostly in order.
class TClockChange
{
public:
    explicit TClockChange(const QString& AZone)
    {
        // An empty zone means the same as "Local", however that is cased. FZone then stays unset,
        // which is why IsValid asks FLocal first.
        FLocal = AZone.isEmpty() || AZone.compare(QStringLiteral("Local"), Qt::CaseInsensitive) == 0;
        if (!FLocal)
            FZone = QTimeZone(AZone.toUtf8());
    }
    bool IsValid() const { return FLocal || FZone.isValid(); }
    // Works out the shift for the full hour that holds the time and adds it to the time itself.
    // With the provider on UTC and the counter two hours ahead, 14:25:10 gives the hour 14:00,
    // which is 16:00 here, so FShift is 7200 and the result 16:25:10. A next call at 14:50 reuses
    // that shift.
    QDateTime ToCounter(const QDateTime& AProvider)
    {
        if (FLocal)
            return AProvider;
        const QDateTime hour(AProvider.date(), QTime(AProvider.time().hour(), 0));
        // FHour starts null, so the first time read here gets its shift worked out; later that
        // happens whenever the hour differs from the last one, forwards or backwards.
        if (hour != FHour) {
            FHour = hour;
            const QDateTime local = QDateTime(hour.date(), hour.time(), FZone).toLocalTime();
            FShift = hour.secsTo(QDateTime(local.date(), local.time()));
        }
        return AProvider.addSecs(FShift);
    }

private:
    bool FLocal = true;
    QTimeZone FZone;
    QDateTime FHour;
    qint64 FShift = 0;
};

// The fields of one line, unquoted; a quote inside a quoted field is doubled.
void SplitLine(std::string_view ALine, char ASeparator, std::vector<std::string>& AFields)
{
    // The caller's vector is filled anew for each line, so views into its strings end with the
    // next call.
    AFields.clear();
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < ALine.size(); ++i) {
        const char c = ALine[i];
        if (quoted) {
            // The doubled quote must be tested before the closing one: "a""b" reads as a"b, and
            // the extra step over the second quote keeps it from closing the field.
            if (c == '"' && i + 1 < ALine.size() && ALine[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            // A quote opens a quoted field just at its start; in 12"x it is an ordinary character.
            // Text between the closing quote and the separator is added to the same field.
            quoted = true;
        } else if (c == ASeparator) {
            AFields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no separator behind it. A line that ends in a separator gets an empty
    // last field: a;b; has three.
    AFields.push_back(std::move(field));
}

// Narrows the view without copying, so the result lives no longer than the text it was given.
std::string_view Trimmed(std::string_view AText)
{
    while (!AText.empty() && (AText.front() == ' ' || AText.front() == '\t'))
        AText.remove_prefix(1);
    while (!AText.empty() && (AText.back() == ' ' || AText.back() == '\t'))
        AText.remove_suffix(1);
    return AText;
}

// The whole text must be the number: from_chars stops at the first character that does not fit, so
// "12a" fails the end test. Empty text, a leading blank or plus sign and a number too large for an
// int fail too.
bool ReadInteger(std::string_view AText, int& AValue)
{
    const auto [end, error] = std::from_chars(AText.data(), AText.data() + AText.size(), AValue);
    return error == std::errc() && end == AText.data() + AText.size();
}

// Whole seconds ("125") or a clock reading ("2:05", "0:02:05").
bool ReadLength(std::string_view AText, int& ASeconds)
{
    // A leading minus is refused here, as "-0" would read as 0 and pass the test for negative
    // values below.
    if (AText.empty() || AText.front() == '-')
        return false;
    int total = 0;
    int parts = 0;
    while (true) {
        const size_t colon = AText.find(':');
        int value = 0;
        // The first part may exceed 59, so "125" and "90:00" read; the parts after a colon may
        // not, so "2:75" is refused. Without a colon, substr takes all that is left.
        if (!ReadInteger(AText.substr(0, colon), value) || value < 0 || (parts > 0 && value > 59))
            return false;
        // "1:02:05" goes 1, then 1 * 60 + 2 = 62, then 62 * 60 + 5 = 3725.
        total = total * 60 + value;
        ++parts;
        if (colon == std::string_view::npos)
            break;
        // After a closing colon, as in "2:", nothing is left and ReadInteger refuses it in the
        // next turn.
        AText.remove_prefix(colon + 1);
    }
    if (parts > 3)
        return false;
    ASeconds = total;
    return true;
}

// Puts a point where the mapping's decimal mark stands, as from_chars knows no other. With a comma
// as the mark, "1,25" becomes 1.25, while "1.234,50" is refused at its point and "1,234,5" at its
// second comma. Text behind the amount, as in "1.25 EUR", fails the end test.
bool ReadCost(std::string_view AText, char ADecimalMark, double& AValue)
{
    std::string plain(AText);
    bool mark = false;
    for (char& c : plain) {
        if (c == ADecimalMark && !mark) {
            c = '.';
            mark = true;
        } else if (c == '.' || c == ',' || c == 'e' || c == 'E') {
            return false;   // another decimal mark, a grouping or an exponent: not this mapping's
        }
    }
    // A negative amount is allowed, but a digit must follow the minus: "-" alone and ".5" are
    // refused.
    const size_t first = !plain.empty() && plain.front() == '-' ? 1 : 0;
    if (first >= plain.size() || plain[first] < '0' || plain[first] > '9')
        return false;   // from_chars would take "inf" and "nan"
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), AValue);
    return !plain.empty() && error == std::errc() && end == plain.data() + plain.size();
}

QString Quoted(std::string_view AText)
{
    return QStringLiteral("\"%1\"").arg(QString::fromUtf8(AText.data(), qsizetype(AText.size())));
}

} // namespace

std::vector<TProviderRecord> ReadProviderFile(const QByteArray& AText, const TProviderMapping& AMapping)
{
    const TConnectTimeFormat format(AMapping.DateFormat);
    if (!format.IsValid())
        throw TProviderFileError(
            0, AMapping.ConnectColumn,
            ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "The date format \"%1\" names no year, month, day, hour and"
                                                         " minute (write it as yyyy-MM-dd HH:mm:ss, in the order the"
                                                         " file has them)."))
                .arg(AMapping.DateFormat));
    TClockChange clock(AMapping.TimeZone);
    if (!clock.IsValid())
        throw TProviderFileError(
            0, AMapping.ConnectColumn,
            ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "The time zone \"%1\" is not known: write Local, UTC,"
                                                         " UTC+02:00 or a name such as Europe/Berlin."))
                .arg(AMapping.TimeZone));
    const char separator = AMapping.Separator.toLatin1();
    const char decimalMark = AMapping.DecimalMark.toLatin1();
    struct TColumn
    {
        int Index;
        const char* Name;
    };
    // The indexes 0 to 4 used further down follow this order. The names are just marked for
    // translation here and are translated when a message is built.
    const TColumn columns[] = {{AMapping.BoothColumn, QT_TRANSLATE_NOOP("TfReconcile", "booth")},
                               {AMapping.NumberColumn, QT_TRANSLATE_NOOP("TfReconcile", "called number")},
                               {AMapping.ConnectColumn, QT_TRANSLATE_NOOP("TfReconcile", "connect time")},
                               {AMapping.LengthColumn, QT_TRANSLATE_NOOP("TfReconcile", "length")},
                               {AMapping.CostColumn, QT_TRANSLATE_NOOP("TfReconcile", "cost")}};
    int width = 0;
    for (const TColumn& column : columns)
        width = std::max(width, column.Index);

    std::vector<TProviderRecord> records;
    records.reserve(size_t(AText.count('\n') + 1));
    std::vector<std::string> fields;
    const std::string_view text(AText.constData(), size_t(AText.size()));
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;   // a byte-order mark some exports begin with
    int line = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view content = text.substr(start, end - start);
        // After a last line without a line feed this lies beyond the text and ends the loop.
        start = end + 1;
        // Counted before headings and blank lines are skipped, so the number in a record or
        // message is the line's place in the file.
        ++line;
        if (!content.empty() && content.back() == '\r')
            content.remove_suffix(1);
        if (line <= AMapping.HeaderLines || Trimmed(content).empty())
            continue;
        SplitLine(content, separator, fields);
        // The view points into fields and holds until the next line is split, so what a record
        // keeps is copied out of it.
        const auto field = [&](const TColumn& column) -> std::string_view {
            if (column.Index < 1 || column.Index > int(fields.size()))
                throw TProviderFileError(line, column.Index,
                                         ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "Line %1 has %2 columns: column %3 (%4) is missing. Check the separator."))
                                             .arg(line)
                                             .arg(fields.size())
                                             .arg(column.Index)
                                             .arg(ReconcileTr(column.Name)));
            return Trimmed(fields[size_t(column.Index - 1)]);
        };
        // Does not return: the code behind a call to it, such as *at below, relies on the value
        // having been read.
        const auto refuse = [&](const TColumn& column, std::string_view value, const QString& expected) {
            throw TProviderFileError(line, column.Index,
                                     ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "Line %1, column %2 (%3): %4 does not read as %5."))
                                         .arg(line)
                                         .arg(column.Index)
                                         .arg(ReconcileTr(column.Name), Quoted(value), expected));
        };
        // A short line is refused before its values are read, so a wrong separator shows as
        // missing columns and not as a booth or number that looks odd. The leftmost missing column
        // is named: with columns 1 to 5 mapped and three fields found, that is column 4. As width
        // is the highest mapped column, at least one is missing here, and field throws for it.
        if (int(fields.size()) < width) {
            const TColumn* missing = nullptr;
            for (const TColumn& column : columns)
                if (column.Index > int(fields.size()) && (!missing || column.Index < missing->Index))
                    missing = &column;
            field(*missing);
        }
        TProviderRecord record;
        record.Line = line;
        const std::string_view booth = field(columns[0]);
        if (booth.empty())
            refuse(columns[0], booth, ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "a booth")));
        record.Booth = QString::fromUtf8(booth.data(), qsizetype(booth.size()));
        const std::string_view number = field(columns[1]);
        if (number.empty())
            refuse(columns[1], number, ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "a number")));
        record.Number = QString::fromUtf8(number.data(), qsizetype(number.size()));
        const std::string_view connect = field(columns[2]);
        const std::optional<QDateTime> at = format.Read(connect);
        if (!at)
            refuse(columns[2], connect, AMapping.DateFormat);
        record.ConnectTime = clock.ToCounter(*at);
        const std::string_view length = field(columns[3]);
        if (!ReadLength(length, record.LengthS))
            refuse(columns[3], length, ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "seconds or h:mm:ss")));
        const std::string_view cost = field(columns[4]);
        if (!ReadCost(cost, decimalMark, record.CostEuro))
            refuse(columns[4], cost,
                   ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "an amount with the decimal mark %1")).arg(AMapping.DecimalMark));
        records.push_back(std::move(record));
    }
    return records;
}
