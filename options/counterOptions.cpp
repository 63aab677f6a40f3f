/*
 * Builds the counter's group of settings and moves them between the widgets, the options container
 * and the CONFIG texts. Load fills the widgets from the container, and Check refuses a bad entry.
 * Values and Apply then read the same widgets, the first into key and text pairs and the second
 * into the container. Check has to pass before either of them, since they convert what stands in
 * the boxes without testing it.
 */
#include "options/counterOptions.h"

#include "platform/ui/InputCheck.h"
#include "platform/ui/MoneyEdit.h"
#include "shop/checkoutTotals.h"
#include "shop/configText.h"
#include "shop/optionsContainer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <cmath>

TCounterOptions::TCounterOptions(QWidget* AParent) : QGroupBox(tr(" Counter "), AParent)
{
    cbPrepaidBooths = new QCheckBox(tr("Pr&epaid booths: ask a deposit at every start"), this);
    cbPrepaidAutoStop = new QCheckBox(tr("Stop a booth when &its deposit is used up"), this);
    cbCheckout = new QCheckBox(tr("C&heckout after a stop: extras, amount paid and change"), this);
    cbRoundingStep = new QComboBox(this);
    // Each step is kept as the entry's data beside its caption, so reading it back never parses
    // localized text: a step of 0.05 shows as "0,05" under a German locale, but its data stays the
    // number 0.05.
    for (const double step : RoundingSteps)
        cbRoundingStep->addItem(step == 0 ? tr("None") : QLocale().toString(step, 'f', 2), step);
    cbRoundingStep->setAccessibleName(tr("Round the total up to"));
    edDiscountLimit = new ui::MoneyEdit(this);
    edDiscountLimit->setDecimals(2);
    edDiscountLimit->setAccessibleName(tr("Largest discount"));
    cbBoothsAtSignIn = new QCheckBox(tr("Open the booths &window after signing in"), this);
    cbStopFlaggedCalls = new QCheckBox(tr("Stop a booth at once that calls a premium-rate, shared-cost or satellite number"), this);
    btnExtraItems = new QPushButton(tr("E&xtra items..."), this);
    connect(btnExtraItems, &QPushButton::clicked, this, &TCounterOptions::ExtraItemsClicked);
    // Disabling a box does not untick it: after the prepaid box is cleared the auto-stop box can
    // still be ticked, which is the pair Check refuses.
    connect(cbPrepaidBooths, &QCheckBox::toggled, cbPrepaidAutoStop, &QCheckBox::setEnabled);

    auto* grid = new QGridLayout(this);
    grid->addWidget(cbPrepaidBooths, 0, 0, 1, 4);
    grid->addWidget(cbPrepaidAutoStop, 1, 0, 1, 4);
    grid->addWidget(cbCheckout, 2, 0, 1, 4);
    auto* rounding = new QLabel(tr("Round the &total up to:"), this);
    rounding->setBuddy(cbRoundingStep);
    grid->addWidget(rounding, 3, 0);
    grid->addWidget(cbRoundingStep, 3, 1);
    grid->addWidget(btnExtraItems, 3, 2);
    auto* discount = new QLabel(tr("Largest &discount:"), this);
    discount->setBuddy(edDiscountLimit);
    grid->addWidget(discount, 4, 0);
    grid->addWidget(edDiscountLimit, 4, 1);
    grid->addWidget(new QLabel(tr("% of the calls and extras (0: none)"), this), 4, 2, 1, 2);
    grid->addWidget(cbBoothsAtSignIn, 5, 0, 1, 4);
    grid->addWidget(cbStopFlaggedCalls, 6, 0, 1, 4);
    // Made before the rows above it; Tab follows the rows.
    setTabOrder(btnExtraItems, edDiscountLimit);
    setTabOrder(edDiscountLimit, cbBoothsAtSignIn);
    setTabOrder(cbBoothsAtSignIn, cbStopFlaggedCalls);
    grid->setColumnStretch(3, 1);
}

void TCounterOptions::Load(const TOptionsContainer& AOptions)
{
    cbPrepaidBooths->setChecked(AOptions.PrepaidBooths);
    cbPrepaidAutoStop->setChecked(AOptions.PrepaidAutoStop);
    // If the prepaid box already had the loaded state, setChecked emits no toggled signal and the
    // connection made in the constructor does not run, so the enabled state is set here as well.
    cbPrepaidAutoStop->setEnabled(AOptions.PrepaidBooths);
    cbCheckout->setChecked(AOptions.Checkout);
    cbBoothsAtSignIn->setChecked(AOptions.BoothsAtSignIn);
    cbStopFlaggedCalls->setChecked(AOptions.StopFlaggedCalls);
    edDiscountLimit->setValue(AOptions.DiscountLimit);
    // A step typed into CONFIG by hand that is none of the offered ones shows as none.
    int index = 0;
    // Compared with a tolerance, as a number that has been through a text or a calculation need
    // not equal the offered one bit for bit: 0.1 + 0.2 and 0.3 differ by about 5.6e-17, far below
    // 1e-9.
    for (int i = 0; i < cbRoundingStep->count(); ++i)
        if (std::abs(cbRoundingStep->itemData(i).toDouble() - AOptions.RoundingStep) < 1e-9)
            index = i;
    cbRoundingStep->setCurrentIndex(index);
}

double TCounterOptions::RoundingStep() const
{
    return cbRoundingStep->currentData().toDouble();
}

double TCounterOptions::DiscountLimit() const
{
    // An empty box allows none, as 0 does.
    return edDiscountLimit->text().trimmed().isEmpty() ? 0 : edDiscountLimit->value().toDouble();
}

// The tests run one after another and the first refusal ends them, so the user gets one message at
// a time, for the control it concerns.
bool TCounterOptions::Check()
{
    // The text is looked at before the value, so an empty box passes, as DiscountLimit reads it as
    // 0; other input has to pass the range test.
    if (!(edDiscountLimit->text().trimmed().isEmpty() || ui::numberInRange(edDiscountLimit->value(), 0, 100))) {
        ui::refuseInput(edDiscountLimit, tr("Largest discount: type a percentage from 0 to 100."));
        return false;
    }
    if (!IsRoundingStep(RoundingStep())) {
        ui::refuseInput(cbRoundingStep, tr("Round the total up to: choose one of the steps offered."));
        return false;
    }
    if (cbPrepaidAutoStop->isChecked() && !cbPrepaidBooths->isChecked()) {
        ui::refuseInput(cbPrepaidAutoStop, tr("Stopping a booth when its deposit is used up needs prepaid booths."));
        return false;
    }
    return true;
}

// A setting has to be handled in Load, here and in Apply: left out here it never reaches CONFIG,
// left out of Apply the container goes on with the old value.
QList<QPair<QString, QString>> TCounterOptions::Values() const
{
    return {{QStringLiteral("prepaid_booths"), ConfigBooleanText(cbPrepaidBooths->isChecked())},
            {QStringLiteral("prepaid_auto_stop"), ConfigBooleanText(cbPrepaidAutoStop->isChecked())},
            {QStringLiteral("checkout"), ConfigBooleanText(cbCheckout->isChecked())},
            {QStringLiteral("rounding_step"), ConfigDoubleText(RoundingStep())},
            {QStringLiteral("booths_at_sign_in"), ConfigBooleanText(cbBoothsAtSignIn->isChecked())},
            {QStringLiteral("stop_flagged_calls"), ConfigBooleanText(cbStopFlaggedCalls->isChecked())},
            {QStringLiteral("discount_limit"), ConfigDoubleText(DiscountLimit())}};
}

// Goes through the same RoundingStep and DiscountLimit as Values, so the container gets the
// numbers whose texts were written.
void TCounterOptions::Apply(TOptionsContainer& AOptions) const
{
    AOptions.PrepaidBooths = cbPrepaidBooths->isChecked();
    AOptions.PrepaidAutoStop = cbPrepaidAutoStop->isChecked();
    AOptions.Checkout = cbCheckout->isChecked();
    AOptions.RoundingStep = RoundingStep();
    AOptions.BoothsAtSignIn = cbBoothsAtSignIn->isChecked();
    AOptions.StopFlaggedCalls = cbStopFlaggedCalls->isChecked();
    AOptions.DiscountLimit = DiscountLimit();
}
