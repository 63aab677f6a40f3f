/*
 * Edits the one amount at which the credit warning is given and passes it on as a CONFIG text or
 * into the options container. Values and Apply both read the box through Threshold, so the two
 * agree. The caller runs Check first, as Threshold converts without testing the range.
 */
#include "options/creditWarningOptions.h"

#include "platform/ui/InputCheck.h"
#include "platform/ui/MoneyEdit.h"
#include "shop/configText.h"
#include "shop/optionsContainer.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// The largest amount, in euro, that Check lets through.
constexpr double MaxThreshold = 1000000;

} // namespace

TCreditWarningOptions::TCreditWarningOptions(QWidget* AParent) : QGroupBox(tr(" Provider's credit "), AParent)
{
    edCreditWarning = new ui::MoneyEdit(this);
    edCreditWarning->setDecimals(2);
    edCreditWarning->setAccessibleName(tr("Warn when the credit left falls to"));
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(tr("&Warn when the credit left falls to:"), this);
    label->setBuddy(edCreditWarning);
    grid->addWidget(label, 0, 0);
    grid->addWidget(edCreditWarning, 0, 1);
    grid->addWidget(new QLabel(tr("\u20AC (0: no warning)"), this), 0, 2);
    grid->setColumnStretch(3, 1);
}

void TCreditWarningOptions::Load(const TOptionsContainer& AOptions)
{
    edCreditWarning->setValue(AOptions.CreditWarning);
}

double TCreditWarningOptions::Threshold() const
{
    // An empty box warns never, as 0 does.
    const QVariant value = edCreditWarning->value();
    // && binds tighter than ?:, so the 0 is taken when the value is null and the box is blank;
    // otherwise the variant is converted.
    return value.isNull() && edCreditWarning->text().trimmed().isEmpty() ? 0 : value.toDouble();
}

bool TCreditWarningOptions::Check()
{
    const QVariant value = edCreditWarning->value();
    if (!(edCreditWarning->text().trimmed().isEmpty() || ui::numberInRange(value, 0, MaxThreshold))) {
        ui::refuseInput(edCreditWarning, tr("Warn when the credit left falls to: type 0 or a positive amount in euro."));
        return false;
    }
    return true;
}

QList<QPair<QString, QString>> TCreditWarningOptions::Values() const
{
    return {{QStringLiteral("credit_warning"), ConfigDoubleText(Threshold())}};
}

void TCreditWarningOptions::Apply(TOptionsContainer& AOptions) const
{
    AOptions.CreditWarning = Threshold();
}
