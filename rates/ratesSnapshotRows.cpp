/*
 * Turns a group's rates into one compressed blob and back. The plain form is a format number, a
 * count, then for each rate its key, two length-prefixed texts and nine figures, with nothing
 * between them to mark the fields. Writer and reader therefore have to go through the fields in
 * exactly the same order and widths. The reader checks every length against the bytes left and
 * reports bad data as a DatabaseError.
 */
#include "rates/ratesSnapshotRows.h"

#include "platform/db/DatabaseError.h"

#include <QCoreApplication>
#include <QtEndian>
#include <cstring>

// The order is part of the stored form: a blob holds figures by position, without names.
// Reordering this list would bring snapshots already stored back under the wrong columns.
const std::array<const char*, 9> TSnapshotRate::FigureColumns{
    "PURCHASING_PRICE_EURO", "PURCHASING_PRICE_LOCAL", "SELLING_PRICE_EURO", "SELLING_PRICE_LOCAL", "MARGIN_EURO",
    "MARGIN_LOCAL", "CONNECTION_FEE_EURO", "CONNECTION_FEE_LOCAL", "MARGIN_PERCENT"};

namespace {

constexpr quint32 kFormat = 1;
// Stands in place of a length to mark a NULL text, while an empty one has length 0.
constexpr quint32 kNullText = 0xFFFFFFFFu;
constexpr qsizetype kLeastRateBytes = 4 + 4 + 4 + 9 * 8;   // a key, two empty texts, the figures

template <class T>
void Put(QByteArray& AOut, T AValue)
{
    const T little = qToLittleEndian(AValue);
    AOut.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// The length counts UTF-8 bytes, not characters: "é" is written as 2 and two bytes.
void PutText(QByteArray& AOut, const QString& AText, bool ANull)
{
    if (ANull) {
        Put<quint32>(AOut, kNullText);
        return;
    }
    const QByteArray bytes = AText.toUtf8();
    Put<quint32>(AOut, quint32(bytes.size()));
    AOut.append(bytes);
}

[[noreturn]] void Damaged()
{
    throw db::DatabaseError(QCoreApplication::translate("DecodeSnapshotRates", "The kept rates of the group are damaged."));
}

// Walks forward through the bytes, holding only a reference to them, so the array has to outlive
// the reader.
class Reader
{
public:
    explicit Reader(const QByteArray& ABytes) : FBytes(ABytes) {}

    template <class T>
    T Take()
    {
        T little;
        // Copied rather than read through a cast pointer, because after texts of arbitrary length
        // a number may start at an unaligned address.
        std::memcpy(&little, Need(sizeof little), sizeof little);
        return qFromLittleEndian(little);
    }
    QString TakeText(bool& ANull)
    {
        const quint32 size = Take<quint32>();
        ANull = size == kNullText;
        return ANull ? QString() : QString::fromUtf8(Need(size), qsizetype(size));
    }
    qsizetype Left() const { return FBytes.size() - FAt; }
    bool AtEnd() const { return FAt == FBytes.size(); }

private:
    const char* Need(qsizetype ASize)
    {
        // Compared with what is left instead of adding to FAt, so a huge length from damaged data
        // cannot overflow the sum.
        if (ASize > FBytes.size() - FAt)
            Damaged();
        const char* at = FBytes.constData() + FAt;
        FAt += ASize;
        return at;
    }
    const QByteArray& FBytes;
    qsizetype FAt = 0;
};

} // namespace

QByteArray EncodeSnapshotRates(const std::vector<TSnapshotRate>& ARates)
{
    QByteArray out;
    out.reserve(qsizetype(ARates.size()) * 120 + 8);   // about what a fetched rate takes
    Put<quint32>(out, kFormat);
    Put<quint32>(out, quint32(ARates.size()));
    for (const TSnapshotRate& rate : ARates) {
        Put<qint32>(out, rate.RateID);
        PutText(out, rate.Route, false);
        PutText(out, rate.RouteName, rate.RouteNameNull);
        for (double figure : rate.Figures) {
            // The double travels as its raw 64 bits, which gives it the same byte order handling
            // as the integers without any rounding.
            quint64 bits;
            std::memcpy(&bits, &figure, sizeof bits);
            Put<quint64>(out, bits);
        }
    }
    // Compressed at zlib's fastest level: a group of 50,000 rates is 5.7 MB plain,
    // 1 MB so, and every page of it is written to disk before the change commits.
    return qCompress(out, 1);
}

std::vector<TSnapshotRate> DecodeSnapshotRates(const QByteArray& ABytes)
{
    // Bytes that cannot be uncompressed give an empty array, and the first Take then reports them
    // as damaged.
    const QByteArray plain = qUncompress(ABytes);
    Reader in(plain);
    if (in.Take<quint32>() != kFormat)
        throw db::DatabaseError(
            QCoreApplication::translate("DecodeSnapshotRates", "The kept rates of the group are of an unknown form."));
    const quint32 count = in.Take<quint32>();
    // Checked before the vector is sized, so a damaged count cannot ask for a vast allocation. A
    // rate takes at least 84 bytes, so 840 bytes left allow a count of 10 at most.
    if (count > in.Left() / kLeastRateBytes)
        Damaged();
    std::vector<TSnapshotRate> rates(count);
    // Route is never written as NULL, so its flag is read and dropped.
    bool null = false;
    for (TSnapshotRate& rate : rates) {
        rate.RateID = in.Take<qint32>();
        rate.Route = in.TakeText(null);
        rate.RouteName = in.TakeText(rate.RouteNameNull);
        for (double& figure : rate.Figures) {
            const quint64 bits = in.Take<quint64>();
            std::memcpy(&figure, &bits, sizeof figure);
        }
    }
    // Bytes left over mean that count and content disagree, so the result is refused.
    if (!in.AtEnd())
        Damaged();
    return rates;
}
