/*
 * Builds the journal entry for a save of the options dialog. The working options are turned into
 * config texts by key, the new texts arrive as pairs of key and value, and Journal::DescribeChange
 * gets both sides together with the keys to look at. The finished entry is returned to the caller.
 */
#include "options/optionsJournal.h"

#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "shop/configText.h"
#include "shop/optionsContainer.h"

#include <QVariantMap>

namespace {

// The working options by their CONFIG keys, as their texts are stored.
QVariantMap Stored(const TOptionsContainer& AOptions)
{
    // These keys have to be spelled as in the pairs given to OptionsSaved, since the two sides
    // meet by key alone. The texts must be formatted alike too: 1.5 against 1.50 is a difference
    // as text.
    return {{QStringLiteral("grace_time"), ConfigIntegerText(AOptions.GraceTime)},
            {QStringLiteral("billing_step_1"), ConfigIntegerText(AOptions.BillingStep1)},
            {QStringLiteral("billing_step_2"), ConfigIntegerText(AOptions.BillingStep2)},
            {QStringLiteral("username"), AOptions.Username},
            {QStringLiteral("password"), AOptions.Password},
            {QStringLiteral("currency_id"), ConfigIntegerText(AOptions.CurrencyId)},
            {QStringLiteral("currency_code"), AOptions.CurrencyCode},
            {QStringLiteral("exchange_rate"), ConfigDoubleText(AOptions.ExchangeRate)},
            {QStringLiteral("default_rates_group_id"), ConfigIntegerText(AOptions.DefaultRatesGroupId)},
            {QStringLiteral("booths_refresh_period"), ConfigIntegerText(AOptions.BoothsRefreshPeriod)},
            {QStringLiteral("allow_calls_on_close"), ConfigBooleanText(AOptions.AllowCallsOnClose)},
            {QStringLiteral("confirm_booth_actions"), ConfigBooleanText(AOptions.ConfirmBoothActions)},
            {QStringLiteral("show_credit_in_euro"), ConfigBooleanText(AOptions.ShowCreditInEuro)},
            {QStringLiteral("prepaid_booths"), ConfigBooleanText(AOptions.PrepaidBooths)},
            {QStringLiteral("prepaid_auto_stop"), ConfigBooleanText(AOptions.PrepaidAutoStop)},
            {QStringLiteral("checkout"), ConfigBooleanText(AOptions.Checkout)},
            {QStringLiteral("rounding_step"), ConfigDoubleText(AOptions.RoundingStep)},
            {QStringLiteral("booths_at_sign_in"), ConfigBooleanText(AOptions.BoothsAtSignIn)},
            {QStringLiteral("stop_flagged_calls"), ConfigBooleanText(AOptions.StopFlaggedCalls)},
            {QStringLiteral("discount_limit"), ConfigDoubleText(AOptions.DiscountLimit)},
            {QStringLiteral("credit_warning"), ConfigDoubleText(AOptions.CreditWarning)}};
}

} // namespace

// Call this while AOptions still holds the old values: once they are overwritten with the new
// ones, both sides are equal and the change is lost.
TJournalEntry OptionsSaved(TOptionsContainer& AOptions, const QList<QPair<QString, QString>>& AValues,
                           int AOperatorID)
{
    QVariantMap before = Stored(AOptions);
    // A key the working options do not hold here is compared with its CONFIG row.
    for (const auto& [key, value] : AValues)
        if (!before.contains(key))
            before.insert(key, AOptions.ReadValue(key));
    QVariantMap after;
    QStringList keys;
    // The map holds one text per key, so of a repeated key the last pair counts, while keys keeps
    // the order of the pairs.
    for (const auto& [key, value] : AValues) {
        after.insert(key, value);
        keys.append(key);
    }
    TJournalEntry entry{QString::fromLatin1(JournalKind::OptionsSave), AOperatorID, QStringLiteral("CONFIG")};
    Journal::DescribeChange(entry, before, after, keys, {QStringLiteral("password")});
    return entry;
}
