#include "journal/JournalWriter.h"

#include "platform/db/DatabaseError.h"

#include <QThread>

namespace {

// The widths of the journal's columns: a longer text is kept cut, and hashed as kept.
constexpr int SubjectLength = 200;
constexpr int ValueLength = 2000;

} // namespace

TJournalWriter::TJournalWriter(db::Database& ADatabase)
    : TJournalWriter(std::make_unique<db::Transaction>(ADatabase, db::Transaction::WriteCommitted), nullptr)
{
}

TJournalWriter::TJournalWriter(db::Transaction& ATransaction) : TJournalWriter(nullptr, &ATransaction) {}

TJournalWriter::TJournalWriter(std::unique_ptr<db::Transaction> AOwn, db::Transaction* AGiven)
    : FOwn(std::move(AOwn)), FTransaction(AGiven ? *AGiven : *FOwn), FTake(FTransaction.database(), FTransaction),
      FMake(FTransaction.database(), FTransaction), FInsert(FTransaction.database(), FTransaction),
      FLink(FTransaction.database(), FTransaction)
{
    FTake.setSql(QStringLiteral("update JOURNAL_HEAD set LAST_ENTRY_NO = LAST_ENTRY_NO + 1 where HEAD_ID = 1"
                                " returning LAST_ENTRY_NO, LAST_HASH"));
    FMake.setSql(QStringLiteral("insert into JOURNAL_HEAD (HEAD_ID, LAST_ENTRY_NO, LAST_HASH) values (1, 1, :LAST_HASH)"));
    FInsert.setSql(QStringLiteral(
        "insert into JOURNAL (ENTRY_NO, ENTERED_AT, OPERATOR_ID, KIND, SUBJECT, BEFORE_VALUE, AFTER_VALUE, ENTRY_HASH)"
        " values (:ENTRY_NO, :ENTERED_AT, :OPERATOR_ID, :KIND, :SUBJECT, :BEFORE_VALUE, :AFTER_VALUE, :ENTRY_HASH)"));
    FLink.setSql(QStringLiteral("update JOURNAL_HEAD set LAST_HASH = :LAST_HASH where HEAD_ID = 1"));
}

// The statements go before the transaction they were made in.
TJournalWriter::~TJournalWriter() = default;

void TJournalWriter::Append(const TJournalEntry& AEntry)
{
    // Taken first: from here to the commit no other counter appends. The same statement
    // reads the number taken and the hash of the entry before it.
    FTake.exec();
    const bool first = FTake.rowsAffected() == 0;
    int number = 1;
    QString previous = Journal::NoEntryHash();
    if (!first) {
        FTake.next();
        number = FTake.value(0).toInt();
        previous = FTake.value(1).toString();
    }
    FTake.close();
    // Two counters making it at once: the second is refused by its key, as by a conflict.
    if (first) {
            FMake.setParam(QStringLiteral("LAST_HASH"), Journal::NoEntryHash());
        FMake.exec();
        FMake.close();
    }

    TJournalEntry entry = AEntry;
    entry.Subject.truncate(SubjectLength);
    entry.Before.truncate(ValueLength);
    entry.After.truncate(ValueLength);
    QDateTime at = QDateTime::currentDateTime();
    at.setTime(QTime(at.time().hour(), at.time().minute(), at.time().second(), at.time().msec()));
    const QString hash = Journal::EntryHash(number, at, entry, previous);

    FInsert.setParam(QStringLiteral("ENTRY_NO"), number);
    FInsert.setParam(QStringLiteral("ENTERED_AT"), at);
    FInsert.setParam(QStringLiteral("OPERATOR_ID"), entry.OperatorID);
    FInsert.setParam(QStringLiteral("KIND"), entry.Kind);
    FInsert.setParam(QStringLiteral("SUBJECT"), entry.Subject);
    FInsert.setParam(QStringLiteral("BEFORE_VALUE"), entry.Before);
    FInsert.setParam(QStringLiteral("AFTER_VALUE"), entry.After);
    FInsert.setParam(QStringLiteral("ENTRY_HASH"), hash);
    FInsert.exec();
    FInsert.close();
    FLink.setParam(QStringLiteral("LAST_HASH"), hash);
    FLink.exec();
    FLink.close();
}

void TJournalWriter::Record(const TJournalEntry& AEntry)
{
    // Another counter holds the head for the few statements before its commit.
    constexpr int Tries = 250;
    for (int attempt = 1;; ++attempt) {
        try {
            Append(AEntry);
            FTransaction.commit();
            return;
        } catch (const db::DatabaseError& failure) {
            if (FTransaction.isActive())
                FTransaction.rollback();
            if (!db::isWriteConflict(failure) || attempt == Tries)
                throw;
        }
        QThread::msleep(20);
    }
}

