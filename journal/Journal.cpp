/*
 * Words the changes that go into the journal and checks the stored journal as a chain. An entry's
 * hash covers its fields and the hash of the entry before it, so a change to one entry shows when
 * Verify computes the hashes again. The head row keeps the last number and hash, which shows
 * entries cut off at the end, something the chain alone cannot tell. Append works within the
 * caller's transaction and Record takes the database; both leave the writing to TJournalWriter.
 */
#include "journal/Journal.h"

#include "journal/JournalWriter.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QByteArray>
#include <sodium.h>
#include <stdexcept>

namespace {

// Part of the hashed text: with another format, entries already stored would no longer match their
// hashes.
const QString TimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// Each field with its length in front, so that no two entries hash the same text.
void AddField(QByteArray& AText, const QString& AValue)
{
    // The length counts UTF-8 bytes, not characters. "ab" and "c" give "2:ab1:c", while "a" and
    // "bc" give "1:a2:bc".
    const QByteArray bytes = AValue.toUtf8();
    AText.append(QByteArray::number(bytes.size())).append(':').append(bytes);
}

QString ValueText(const QVariant& AValue)
{
    // Null and empty text come out alike, so going from one to the other is not recorded as a
    // change.
    if (AValue.isNull())
        return {};
    // Fifteen digits drop the noise of binary fractions: 0.1 + 0.2 reads "0.3" and equals a stored
    // 0.3.
    if (AValue.typeId() == QMetaType::Double)
        return QString::number(AValue.toDouble(), 'g', 15);
    return AValue.toString();
}

} // namespace

namespace Journal {

void DescribeChange(TJournalEntry& AEntry, const QVariantMap& ABefore, const QVariantMap& AAfter,
                    const QStringList& AFields, const QStringList& ASecret)
{
    QStringList before;
    QStringList after;
    for (const QString& field : AFields) {
        // A field missing from a map differs from one that is null: a new record has no before, a
        // deleted one no after.
        const bool had = ABefore.contains(field);
        const bool has = AAfter.contains(field);
        if (had && has && ValueText(ABefore.value(field)) == ValueText(AAfter.value(field)))
            continue;
        // The value of a secret field stays out of the journal. Its name is noted when it changed,
        // and nothing is noted when the record is created or deleted.
        if (ASecret.contains(field)) {
            if (had && has)
                after.append(field + QStringLiteral(" changed"));
            continue;
        }
        if (had)
            before.append(field + QLatin1Char('=') + ValueText(ABefore.value(field)));
        if (has)
            after.append(field + QLatin1Char('=') + ValueText(AAfter.value(field)));
    }
    AEntry.Before = before.join(QStringLiteral("; "));
    AEntry.After = after.join(QStringLiteral("; "));
}

QString NoEntryHash()
{
    // As long as a real hash, 32 bytes in hex; it stands for the previous hash of the first entry.
    return QString(64, QLatin1Char('0'));
}

QString EntryHash(int AEntryNo, const QDateTime& AEnteredAt, const TJournalEntry& AEntry, const QString& APrevious)
{
    // Calling this again is harmless: it returns 1 when the library is already started, and a
    // negative number means failure.
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library cannot start.");
    QByteArray text;
    // The order of the fields is part of the hash, so moving or adding one makes stored entries
    // fail Verify.
    AddField(text, QString::number(AEntryNo));
    AddField(text, AEnteredAt.toString(TimeFormat));
    AddField(text, QString::number(AEntry.OperatorID));
    AddField(text, AEntry.Kind);
    AddField(text, AEntry.Subject);
    AddField(text, AEntry.Before);
    AddField(text, AEntry.After);
    AddField(text, APrevious);
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), size_t(hash.size()),
                       reinterpret_cast<const unsigned char*>(text.constData()), size_t(text.size()), nullptr, 0);
    return QString::fromLatin1(hash.toHex());
}

void Append(db::Transaction& ATransaction, const TJournalEntry& AEntry)
{
    TJournalWriter(ATransaction).Append(AEntry);
}

void Record(db::Database& ADatabase, const TJournalEntry& AEntry)
{
    TJournalWriter(ADatabase).Record(AEntry);
}

TJournalCheck Verify(db::Database& ADatabase)
{
    // One snapshot: the entries and the head as they stood together.
    db::Transaction trRead(ADatabase, db::Transaction::ReadSnapshot);
    db::Query entries(ADatabase, trRead);
    entries.setSql(QStringLiteral("select ENTRY_NO, ENTERED_AT, OPERATOR_ID, KIND, SUBJECT, BEFORE_VALUE, AFTER_VALUE,"
                                  " ENTRY_HASH from JOURNAL order by ENTRY_NO"));
    entries.exec();
    TJournalCheck check;
    QString previous = NoEntryHash();
    while (entries.next()) {
        const int number = entries.value(0).toInt();
        // Numbers run from 1 without gaps: if 4 follows 2, entry 3 is reported missing, with 2
        // entries found good.
        const int expected = check.Entries + 1;
        if (number != expected)
            return {TJournalCheck::Missing, expected, check.Entries};
        // The entry takes its kind before its operator, the reverse of the query's columns, hence
        // index 3 before 2.
        const TJournalEntry entry{entries.value(3).toString(), entries.value(2).toInt(), entries.value(4).toString(),
                                  entries.value(5).toString(), entries.value(6).toString()};
        const QString stored = entries.value(7).toString();
        if (EntryHash(number, entries.value(1).toDateTime(), entry, previous) != stored)
            return {TJournalCheck::Changed, number, check.Entries};
        previous = stored;
        check.Entries = number;
    }
    entries.close();
    db::Query head(ADatabase, trRead);
    head.setSql(QStringLiteral("select LAST_ENTRY_NO, LAST_HASH from JOURNAL_HEAD where HEAD_ID = 1"));
    head.exec();
    // No head row: no entry was ever made, or the row was removed.
    const bool headed = head.next();
    // Without a head row the last number is 0: an empty journal passes, and one with entries is
    // reported as changed from entry 1.
    const int last = headed ? head.value(0).toInt() : 0;
    const QString lastHash = headed ? head.value(1).toString() : NoEntryHash();
    head.close();
    trRead.commit();
    // A head at 10 with 8 entries read reports entry 9 as the first one missing.
    if (last > check.Entries)
        return {TJournalCheck::TailMissing, check.Entries + 1, check.Entries};
    // An entry the head does not know was not appended by the journal; a last entry whose
    // hash the head does not hold was replaced whole.
    if (last < check.Entries)
        return {TJournalCheck::Changed, last + 1, check.Entries};
    // The numbers agree by now, so the hash decides; in an empty journal without a head both sides
    // are NoEntryHash.
    if (lastHash != previous)
        return {TJournalCheck::Changed, last, check.Entries};
    return check;
}

} // namespace Journal
