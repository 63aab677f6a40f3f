/*
 * Moves the shop's settings between CONFIG, one key and one text per row, and typed fields. The
 * constructor prepares two reused statements and runs Load, which reads the whole table, remembers
 * the raw rows in FStored and converts them. Save turns the fields back into text and writes what
 * differs from FStored. The password passes through SecretBox both ways, and FPasswordUnreadable
 * tells Save whether Load could open it. ReadValue, WriteValue and WriteValues work on the table
 * directly and leave the fields and FStored as they are.
 */
#include "shop/optionsContainer.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/settings/SecretBox.h"
#include "shop/checkoutTotals.h"
#include "shop/configText.h"

#include <exception>
#include <stdexcept>

TOptionsContainer::TOptionsContainer(db::Database& database, const QString& keyFilePath)
    : FDatabase(database), FSelect(std::make_unique<db::Query>(database, database.defaultTransaction())),
      FWrite(std::make_unique<db::Query>(database, database.defaultUpdateTransaction())),
      FKeyFilePath(keyFilePath)
{
    FSelect->setSql(QStringLiteral("select config_value from config where config_key = :key"));
    // Matching on config_key lets one statement serve both cases: a known key gets a new value, an
    // unknown one gets a row.
    FWrite->setSql(QStringLiteral("update or insert into config (config_key, config_value) values (:key, :value) "
                                  "matching (config_key)"));
    Load();
}

// Defined here because the header only declares db::Query, and unique_ptr needs the complete type
// to delete it.
TOptionsContainer::~TOptionsContainer() = default;

// The result tells a missing key from one stored with an empty text, as value is empty in both
// cases. The shared statement is closed on either path, ready for the next call.
bool TOptionsContainer::ReadRow(const QString& key, QString& value)
{
    FSelect->setParam(QStringLiteral("key"), key);
    try {
        FSelect->exec();
        const bool found = FSelect->next();
        value = found ? FSelect->value(QStringLiteral("config_value")).toString() : QString();
        FSelect->close();
        return found;
    } catch (...) {
        FSelect->close();
        throw;
    }
}

// Drops that distinction: a missing key reads as an empty text. The row is read afresh, so it may
// differ from the field loaded earlier.
QString TOptionsContainer::ReadValue(const QString& key)
{
    QString value;
    ReadRow(key, value);
    return value;
}

// A failure midway drops the rows gathered so far, so Load gets the whole table or nothing.
QHash<QString, QString> TOptionsContainer::ReadRows()
{
    db::Query all(FDatabase, FDatabase.defaultTransaction());
    all.setSql(QStringLiteral("select config_key, config_value from config"));
    QHash<QString, QString> rows;
    try {
        all.exec();
        while (all.next())
            rows.insert(all.value(0).toString(), all.value(1).toString());
        all.close();
    } catch (...) {
        all.close();
        throw;
    }
    return rows;
}

void TOptionsContainer::WriteValue(const QString& key, const QString& value)
{
    db::Transaction& update = FDatabase.defaultUpdateTransaction();
    db::Query& statement = *FWrite;
    statement.setParam(QStringLiteral("key"), key);
    statement.setParam(QStringLiteral("value"), value);
    try {
        statement.exec();
        statement.close();
        // This ends the shared update transaction, so other work pending in it is committed along
        // with the key; a failure rolls it back likewise.
        update.commit();
    } catch (...) {
        statement.close();
        if (update.isActive())
            update.rollback();
        throw;
    }
}

void TOptionsContainer::WriteValues(const QList<QPair<QString, QString>>& values)
{
    // Not trDefaultUpdate: a data set posting meanwhile would commit half of these keys.
    db::Transaction own(FDatabase, db::Transaction::WriteSnapshot);
    try {
        WriteValues(values, own);
        own.commit();
    } catch (...) {
        if (own.isActive())
            own.rollback();
        throw;
    }
}

// Neither commits nor rolls back. After a throw the keys already written are still pending, and
// the caller has to roll back to drop them. A key listed twice ends with its later value.
void TOptionsContainer::WriteValues(const QList<QPair<QString, QString>>& values, db::Transaction& transaction)
{
    db::Query write(FDatabase, transaction);
    write.setSql(QStringLiteral("update or insert into config (config_key, config_value) values (:key, :value) "
                                "matching (config_key)"));
    try {
        for (const auto& [key, value] : values) {
            write.setParam(QStringLiteral("key"), key);
            write.setParam(QStringLiteral("value"), value);
            write.exec();
            write.close();
        }
    } catch (...) {
        write.close();
        throw;
    }
}

// Sets FPasswordUnreadable anew at each load. It goes up only for a sealed text that does not
// open, not for a plain one.
QString TOptionsContainer::StoredPassword(const QString& stored)
{
    FPasswordUnreadable = false;
    if (!settings::SecretBox::isSealed(stored))
        return stored; // an older installation kept it plain; it is sealed at the next save
    QString plain;
    if (!settings::SecretBox(FKeyFilePath).open(stored, plain))
        FPasswordUnreadable = true;
    return plain;
}

// False for a password still stored plain, even when it is the same one, which is what makes Save
// seal it. False also when the sealed text does not open.
bool TOptionsContainer::SealsPassword(const QString& stored) const
{
    QString plain;
    return settings::SecretBox::isSealed(stored) && settings::SecretBox(FKeyFilePath).open(stored, plain)
           && plain == Password;
}

void TOptionsContainer::Load()
{
    // A table that cannot be read leaves every key at its default; a key that cannot be
    // converted keeps its own.
    QHash<QString, QString> rows;
    try {
        rows = ReadRows();
    } catch (const std::exception&) {
    }
    // Kept as text, before conversion, because Save compares text with text. A missing key has no
    // entry here, so Save writes it even if its field still holds the default.
    FStored = rows;
    auto readText = [&rows](const char* key, QString& field) { field = rows.value(QString::fromLatin1(key)); };
    // The default goes in first, so a second Load does not keep an earlier value when the
    // converter throws. A missing key reaches the converter as an empty text.
    auto read = [&rows](const char* key, auto& field, auto convert, auto defaultValue) {
        field = defaultValue;
        try {
            convert(rows.value(QString::fromLatin1(key)), field);
        } catch (const std::exception&) {
        }
    };
    read("grace_time", GraceTime, ConfigTextToInteger, 0);
    read("billing_step_1", BillingStep1, ConfigTextToInteger, 1);
    read("billing_step_2", BillingStep2, ConfigTextToInteger, 1);
    readText("rpc_url", RpcUrl);
    readText("username", Username);
    QString storedPassword;
    readText("password", storedPassword);
    Password = StoredPassword(storedPassword);
    read("currency_id", CurrencyId, ConfigTextToInteger, 0);
    readText("currency_code", CurrencyCode);
    read("exchange_rate", ExchangeRate, ConfigTextToDouble, 1.0);
    read("default_rates_group_id", DefaultRatesGroupId, ConfigTextToInteger, 0);
    read("booths_refresh_period", BoothsRefreshPeriod, ConfigTextToInteger, 30);
    read("allow_calls_on_close", AllowCallsOnClose, ConfigTextToBoolean, false);
    read("confirm_booth_actions", ConfirmBoothActions, ConfigTextToBoolean, true);
    read("show_credit_in_euro", ShowCreditInEuro, ConfigTextToBoolean, true);
    read("prepaid_booths", PrepaidBooths, ConfigTextToBoolean, false);
    read("prepaid_auto_stop", PrepaidAutoStop, ConfigTextToBoolean, false);
    read("stop_flagged_calls", StopFlaggedCalls, ConfigTextToBoolean, false);
    read("checkout", Checkout, ConfigTextToBoolean, false);
    read("rounding_step", RoundingStep, ConfigTextToDouble, 0.0);
    // A step typed into CONFIG by hand that the checkout does not offer rounds nothing.
    if (!IsRoundingStep(RoundingStep))
        RoundingStep = 0;
    read("booths_at_sign_in", BoothsAtSignIn, ConfigTextToBoolean, false);
    read("credit_warning", CreditWarning, ConfigTextToDouble, 0.0);
    // The range test below is written as a negation so that a NaN, which fails both comparisons,
    // also ends at 0; 150 and -5 do too, while 100 stays.
    read("discount_limit", DiscountLimit, ConfigTextToDouble, 0.0);
    // A limit typed into CONFIG by hand outside 0..100 per cent allows no discount.
    if (!(DiscountLimit >= 0 && DiscountLimit <= 100))
        DiscountLimit = 0;
    // Has no key in CONFIG: it is reset at each load, and Save does not write it.
    AfricaMode = 0;
}

void TOptionsContainer::Save()
{
    // FStored changes only after WriteValue has returned, so a key whose write failed still counts
    // as changed at the next Save. Each key is committed by itself, so those written before a
    // failure stay written.
    auto write = [this](const QString& key, const QString& value) {
        const auto row = FStored.constFind(key);
        // Unchanged: no write, no commit at the end of every run.
        if (row != FStored.constEnd() && *row == value)
            return;
        WriteValue(key, value);
        FStored.insert(key, value);
    };
    write(QStringLiteral("grace_time"), ConfigIntegerText(GraceTime));
    write(QStringLiteral("billing_step_1"), ConfigIntegerText(BillingStep1));
    write(QStringLiteral("billing_step_2"), ConfigIntegerText(BillingStep2));
    write(QStringLiteral("rpc_url"), RpcUrl);
    write(QStringLiteral("username"), Username);
    // An unreadable stored password that nobody replaced stays as it is: a key file that is
    // only missing for now must not cost the shop its account password.
    // A key file that cannot be written costs the password only, never the keys after it.
    QString sealFailure;
    // Seals only when needed: an unreadable password left empty is skipped, and so is one the
    // stored text already opens to. A password typed in place of an unreadable one is sealed and
    // written.
    if (!(FPasswordUnreadable && Password.isEmpty()) && !SealsPassword(FStored.value(QStringLiteral("password")))) {
        QString sealed;
        try {
            sealed = settings::SecretBox(FKeyFilePath).seal(Password);
        } catch (const std::exception& failure) {
            sealFailure = QString::fromUtf8(failure.what());
        }
        if (sealFailure.isEmpty())
            write(QStringLiteral("password"), sealed);
    }
    write(QStringLiteral("currency_id"), ConfigIntegerText(CurrencyId));
    write(QStringLiteral("currency_code"), CurrencyCode);
    write(QStringLiteral("exchange_rate"), ConfigDoubleText(ExchangeRate));
    write(QStringLiteral("default_rates_group_id"), ConfigIntegerText(DefaultRatesGroupId));
    write(QStringLiteral("booths_refresh_period"), ConfigIntegerText(BoothsRefreshPeriod));
    write(QStringLiteral("allow_calls_on_close"), ConfigBooleanText(AllowCallsOnClose));
    write(QStringLiteral("confirm_booth_actions"), ConfigBooleanText(ConfirmBoothActions));
    write(QStringLiteral("show_credit_in_euro"), ConfigBooleanText(ShowCreditInEuro));
    write(QStringLiteral("prepaid_booths"), ConfigBooleanText(PrepaidBooths));
    write(QStringLiteral("prepaid_auto_stop"), ConfigBooleanText(PrepaidAutoStop));
    write(QStringLiteral("stop_flagged_calls"), ConfigBooleanText(StopFlaggedCalls));
    write(QStringLiteral("checkout"), ConfigBooleanText(Checkout));
    write(QStringLiteral("rounding_step"), ConfigDoubleText(RoundingStep));
    write(QStringLiteral("booths_at_sign_in"), ConfigBooleanText(BoothsAtSignIn));
    write(QStringLiteral("credit_warning"), ConfigDoubleText(CreditWarning));
    write(QStringLiteral("discount_limit"), ConfigDoubleText(DiscountLimit));
    // Raised only after the other keys are written. FStored still holds the old password text, so
    // the next Save tries to seal again.
    if (!sealFailure.isEmpty())
        throw std::runtime_error(("The account password was not saved. " + sealFailure).toStdString());
}
