#include "journal/Journal.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QByteArray>
#include <QThread>
#include <sodium.h>
#include <stdexcept>

namespace {

const QString NoEntryHash(64, QLatin1Char('0'));
const QString TimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
// The widths of the journal's columns: a longer text is kept cut, and hashed as kept.
constexpr int SubjectLength = 200;
constexpr int ValueLength = 2000;

// Each field with its length in front, so that no two entries hash the same text.
void AddField(QByteArray& AText, const QString& AValue)
{
    const QByteArray bytes = AValue.toUtf8();
    AText.append(QByteArray::number(bytes.size())).append(':').append(bytes);
}

QString ValueText(const QVariant& AValue)
{
    if (AValue.isNull())
        return {};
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
        const bool had = ABefore.contains(field);
        const bool has = AAfter.contains(field);
        if (had && has && ValueText(ABefore.value(field)) == ValueText(AAfter.value(field)))
            continue;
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

QString EntryHash(int AEntryNo, const QDateTime& AEnteredAt, const TJournalEntry& AEntry, const QString& APrevious)
{
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library cannot start.");
    QByteArray text;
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
    db::Database& database = ATransaction.database();
    // Taken first: from here to the commit no other counter appends. The same statement
    // reads the number taken and the hash of the entry before it.
    db::Query take(database, ATransaction);
    take.setSql(QStringLiteral("update JOURNAL_HEAD set LAST_ENTRY_NO = LAST_ENTRY_NO + 1 where HEAD_ID = 1"
                               " returning LAST_ENTRY_NO, LAST_HASH"));
    take.exec();
    const bool first = take.rowsAffected() == 0;
    int number = 1;
    QString previous = NoEntryHash;
    if (!first) {
        take.next();
        number = take.value(0).toInt();
        previous = take.value(1).toString();
    }
    take.close();
    // Two counters making it at once: the second is refused by its key, as by a conflict.
    if (first) {
        db::Query make(database, ATransaction);
        make.setSql(QStringLiteral("insert into JOURNAL_HEAD (HEAD_ID, LAST_ENTRY_NO, LAST_HASH)"
                                   " values (1, 1, :LAST_HASH)"));
        make.setParam(QStringLiteral("LAST_HASH"), NoEntryHash);
        make.exec();
        make.close();
    }

    TJournalEntry entry = AEntry;
    entry.Subject.truncate(SubjectLength);
    entry.Before.truncate(ValueLength);
    entry.After.truncate(ValueLength);
    QDateTime at = QDateTime::currentDateTime();
    at.setTime(QTime(at.time().hour(), at.time().minute(), at.time().second(), at.time().msec()));
    const QString hash = EntryHash(number, at, entry, previous);

    db::Query insert(database, ATransaction);
    insert.setSql(QStringLiteral(
        "insert into JOURNAL (ENTRY_NO, ENTERED_AT, OPERATOR_ID, KIND, SUBJECT, BEFORE_VALUE, AFTER_VALUE, ENTRY_HASH)"
        " values (:ENTRY_NO, :ENTERED_AT, :OPERATOR_ID, :KIND, :SUBJECT, :BEFORE_VALUE, :AFTER_VALUE, :ENTRY_HASH)"));
    insert.setParam(QStringLiteral("ENTRY_NO"), number);
    insert.setParam(QStringLiteral("ENTERED_AT"), at);
    insert.setParam(QStringLiteral("OPERATOR_ID"), entry.OperatorID);
    insert.setParam(QStringLiteral("KIND"), entry.Kind);
    insert.setParam(QStringLiteral("SUBJECT"), entry.Subject);
    insert.setParam(QStringLiteral("BEFORE_VALUE"), entry.Before);
    insert.setParam(QStringLiteral("AFTER_VALUE"), entry.After);
    insert.setParam(QStringLiteral("ENTRY_HASH"), hash);
    insert.exec();
    insert.close();
    db::Query link(database, ATransaction);
    link.setSql(QStringLiteral("update JOURNAL_HEAD set LAST_HASH = :LAST_HASH where HEAD_ID = 1"));
    link.setParam(QStringLiteral("LAST_HASH"), hash);
    link.exec();
    link.close();
}

void Record(db::Database& ADatabase, const TJournalEntry& AEntry)
{
    // Another counter holds the head for the few statements before its commit.
    constexpr int Tries = 250;
    for (int attempt = 1;; ++attempt) {
        db::Transaction trRecord(ADatabase, db::Transaction::WriteCommitted);
        try {
            Append(trRecord, AEntry);
            trRecord.commit();
            return;
        } catch (const db::DatabaseError& failure) {
            if (trRecord.isActive())
                trRecord.rollback();
            if (!db::isWriteConflict(failure) || attempt == Tries)
                throw;
        }
        QThread::msleep(20);
    }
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
    QString previous = NoEntryHash;
    while (entries.next()) {
        const int number = entries.value(0).toInt();
        const int expected = check.Entries + 1;
        if (number != expected)
            return {TJournalCheck::Missing, expected, check.Entries};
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
    const int last = headed ? head.value(0).toInt() : 0;
    const QString lastHash = headed ? head.value(1).toString() : NoEntryHash;
    head.close();
    trRead.commit();
    if (last > check.Entries)
        return {TJournalCheck::TailMissing, check.Entries + 1, check.Entries};
    // An entry the head does not know was not appended by the journal; a last entry whose
    // hash the head does not hold was replaced whole.
    if (last < check.Entries)
        return {TJournalCheck::Changed, last + 1, check.Entries};
    if (lastHash != previous)
        return {TJournalCheck::Changed, last, check.Entries};
    return check;
}

} // namespace Journal
