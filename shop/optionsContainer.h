#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace db {
class Database;
class Query;
class Transaction;
}

// The working settings of the shop, loaded from the CONFIG table once at start-up and
// written back once at the end of the run. Windows read and assign the fields directly.
class TOptionsContainer
{
public:
    // Loads every key at once. The account password is protected at rest with the key
    // kept in keyFilePath.
    TOptionsContainer(db::Database& database, const QString& keyFilePath);
    ~TOptionsContainer();

    void Load();
    // Writes, in order, every key whose value differs from the row read at start (or last
    // saved): what this counter did not change is left as the database holds it, perhaps
    // changed by another counter since. Stops at the first key whose write fails and rethrows.
    void Save();

    QString ReadValue(const QString& key);
    // In trDefaultUpdate, committed at once: the key's row, made if it has none.
    void WriteValue(const QString& key, const QString& value);
    // Writes several keys in one transaction of their own: all of them or none.
    void WriteValues(const QList<QPair<QString, QString>>& values);
    // Writes them in the caller's transaction, which the caller commits with what else
    // belongs with them.
    void WriteValues(const QList<QPair<QString, QString>>& values, db::Transaction& transaction);

    int GraceTime = 0;
    int BillingStep1 = 1;
    int BillingStep2 = 1;
    QString RpcUrl;
    QString Username;
    QString Password;
    int CurrencyId = 0;
    QString CurrencyCode;
    double ExchangeRate = 1.0;
    int DefaultRatesGroupId = 0;
    int BoothsRefreshPeriod = 30;
    bool AllowCallsOnClose = false;
    bool ConfirmBoothActions = true;
    bool ShowCreditInEuro = true;
    int AfricaMode = 0;
    // The counter's money: deposits asked at a start, a booth stopped once its deposit is
    // used up, the checkout after a stop and the step its total is rounded up to (0: none),
    // the booths window opened at every sign-in.
    bool PrepaidBooths = false;
    bool PrepaidAutoStop = false;
    bool Checkout = false;
    double RoundingStep = 0;
    bool BoothsAtSignIn = false;
    // A booth whose call goes to a premium-rate, shared-cost or satellite number, or on the
    // North American plan outside the US and Canada, is stopped as the call starts.
    bool StopFlaggedCalls = false;
    // The provider's credit, in euro, at which the booths window warns once (0: never).
    double CreditWarning = 0;
    // The largest discount the checkout gives, in per cent of what is due (0: none).
    double DiscountLimit = 0;

private:
    bool ReadRow(const QString& key, QString& value);
    // Every row of CONFIG in one statement: the store reads all its keys at once at start,
    // not one statement per key.
    QHash<QString, QString> ReadRows();
    // Whether the stored text already protects this password: sealing draws a new nonce
    // every time, so comparing sealed texts would write the password at every end.
    bool SealsPassword(const QString& stored) const;
    QString StoredPassword(const QString& stored);

    db::Database& FDatabase;
    // Prepared once each: Save runs the write for every key it changed.
    std::unique_ptr<db::Query> FSelect;
    std::unique_ptr<db::Query> FWrite;
    // The rows as read at start and written since: Save compares with them, so that the
    // end of a run costs no second read of the table.
    QHash<QString, QString> FStored;
    QString FKeyFilePath;
    // A protected password that could not be opened (key file missing or wrong) is kept
    // as stored, unless the administrator enters a new one.
    bool FPasswordUnreadable = false;
};
