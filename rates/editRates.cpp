/*
 * Collects one pricing method, one value, an optional connection fee and a currency in a modal
 * dialog, and has a stored procedure apply them to the group chosen in the rates window. Execute
 * builds the controls, resets them and enters the modal loop; OK checks the percentage, asks for
 * confirmation, closes the dialog and hands over to RunChange. The small getters turn the controls
 * into the procedure's arguments, so the question, the journal entry and the call are all made
 * from the same state. Group, route count and reload go through fRates, which must be set by the
 * time OK is clicked.
 */
#include "rates/editRates.h"

#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/DialogPlacement.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/MoneyEdit.h"
#include "platform/ui/ProgressWindow.h"
#include "rates/rates.h"
#include "rates/ratesSnapshot.h"
#include "shop/Operator.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfEditRates* fEditRates = nullptr;

namespace {

double Typed(const ui::MoneyEdit* AEdit)
{
    return AEdit->value().toDouble();   // an empty box counts as 0
}

} // namespace

// Builds no controls, so the public widget pointers stay null until Execute or showEvent has run
// CreateControls. The getters must not be called before that.
TfEditRates::TfEditRates(TShop& AShop, QWidget* AParent) : QDialog(AParent), FShop(AShop)
{
    setObjectName(QStringLiteral("TfEditRates"));
    setWindowTitle(tr("Change all rates"));
    ui::makeDialogFrame(this);
}

void TfEditRates::CreateControls()
{
    // btnOk doubles as the mark that the controls exist. Execute and showEvent both come through
    // here, and a second pass would create the widgets twice.
    if (btnOk)
        return;
    setFont(QFont(QStringLiteral("Verdana")));
    lbCurrency = new QLabel(tr("Currency:"), this);
    rbEuro = new QRadioButton(tr("EUR"), this);
    rbLocal = new QRadioButton(this);
    // Radio buttons with the same parent exclude one another unless they are grouped. Without the
    // two groups, choosing a currency would uncheck the pricing method.
    auto* currencies = new QButtonGroup(this);
    currencies->addButton(rbEuro);
    currencies->addButton(rbLocal);

    rbSellingPrice = new QRadioButton(tr("&Selling price"), this);
    rbMargin = new QRadioButton(tr("&Margin"), this);
    rbMarginPercent = new QRadioButton(tr("M&argin (%)"), this);
    auto* methods = new QButtonGroup(this);
    for (QRadioButton* method : {rbSellingPrice, rbMargin, rbMarginPercent})
        methods->addButton(method);
    cbConnectionFee = new QCheckBox(tr("&Connection fee"), this);

    edSellingPrice = new ui::MoneyEdit(this);
    edMargin = new ui::MoneyEdit(this);
    edMarginPercent = new ui::MoneyEdit(this);
    edMarginPercent->setFormats(QString(), QString());
    edConnectionFee = new ui::MoneyEdit(this);
    // setChecked does not emit clicked, so the resets in FormShow do not pass through here;
    // FormShow calls UpdateEnabling and sets the focus itself.
    for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{rbSellingPrice, rbMargin, rbMarginPercent,
                                                                          cbConnectionFee})
        connect(choice, &QAbstractButton::clicked, this, [this, choice] {
            // Enabling comes first because the loop below tests isEnabled. Unticking the
            // connection fee disables its box, so that click moves no focus.
            UpdateEnabling();
            // The box a click has just enabled is the one to type into.
            const std::pair<QAbstractButton*, ui::MoneyEdit*> boxes[] = {{rbSellingPrice, edSellingPrice},
                                                                         {rbMargin, edMargin},
                                                                         {rbMarginPercent, edMarginPercent},
                                                                         {cbConnectionFee, edConnectionFee}};
            for (const auto& [button, box] : boxes)
                if (button == choice && box->isEnabled())
                    box->setFocus();
        });

    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    connect(btnOk, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* currency = new QHBoxLayout;
    currency->addWidget(lbCurrency);
    currency->addWidget(rbEuro);
    currency->addWidget(rbLocal);
    currency->addStretch(1);

    auto* values = new QGridLayout;
    const std::pair<QAbstractButton*, ui::MoneyEdit*> rows[] = {{rbSellingPrice, edSellingPrice},
                                                                {rbMargin, edMargin},
                                                                {rbMarginPercent, edMarginPercent},
                                                                {cbConnectionFee, edConnectionFee}};
    int row = 0;
    QWidget* previous = rbLocal;
    for (const auto& [button, box] : rows) {
        // The ampersand only marks the shortcut letter: "M&argin (%)" becomes the accessible name
        // "Margin (%)".
        box->setAccessibleName(QString(button->text()).remove(QLatin1Char('&')));
        values->addWidget(button, row, 0);
        values->addWidget(box, row, 1);
        // Tab goes along the row, the choice and then its box, as the rows read.
        setTabOrder(previous, button);
        setTabOrder(button, box);
        previous = box;
        ++row;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(currency);
    layout->addLayout(values);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // 330 by 220 is the least size in each direction: a hint of 300 by 250 gives a dialog of 330
    // by 250.
    setFixedSize(sizeHint().expandedTo(QSize(330, 220)));
}

// The controls must exist before FormShow writes to them; showEvent would create them too late,
// once the dialog is already being shown.
int TfEditRates::Execute()
{
    CreateControls();
    FormShow();
    return ui::ModalDialogs::exec(*this);
}

void TfEditRates::FormShow()
{
    // The caption is taken from the rates window when there is one, so both windows name the local
    // currency alike; otherwise it comes from the options.
    rbLocal->setText(fRates ? fRates->rbLocal->text() : FShop.OptionsContainer->CurrencyCode);
    rbEuro->setChecked(true);
    rbMargin->setChecked(true);
    cbConnectionFee->setChecked(false);
    for (ui::MoneyEdit* box : {edSellingPrice, edMargin, edMarginPercent, edConnectionFee})
        box->setValue(0.0);
    // With an exchange rate of exactly 1 the two currencies are the same and there is nothing to
    // choose. EUR was checked above, so hiding the button cannot leave it selected.
    rbLocal->setVisible(FShop.OptionsContainer->ExchangeRate != 1);
    // This must precede setFocus: after an earlier opening that ended on another method edMargin
    // is still disabled, and a disabled widget takes no focus.
    UpdateEnabling();
    edMargin->setFocus();
}

// Disabling a box keeps what was typed in it. Value and ConnectionFee therefore go by the checked
// buttons, not by what the boxes contain.
void TfEditRates::UpdateEnabling()
{
    edSellingPrice->setEnabled(rbSellingPrice->isChecked());
    edMargin->setEnabled(rbMargin->isChecked());
    edMarginPercent->setEnabled(rbMarginPercent->isChecked());
    edConnectionFee->setEnabled(cbConnectionFee->isChecked());
}

// The factor that turns an amount in the chosen currency into euro. With 1 EUR = 2 local, an
// amount typed in euro has factor 1 and one typed in local has 1 / 2 = 0.5. The exchange rate is a
// divisor here and must not be 0.
double TfEditRates::KoefEuro() const
{
    return rbEuro->isChecked() ? 1 : 1 / FShop.OptionsContainer->ExchangeRate;
}

// The counterpart for the local currency: with 1 EUR = 2 local it is 2 for an amount typed in euro
// and 1 for one typed in local. In both cases KoefLocal divided by KoefEuro gives the exchange
// rate.
double TfEditRates::KoefLocal() const
{
    return rbEuro->isChecked() ? FShop.OptionsContainer->ExchangeRate : 1;
}

// Margin percent is the fallback when neither of the other two is checked. FormShow checks one
// button of the exclusive group, so after it exactly one method applies.
int TfEditRates::Method() const
{
    return rbSellingPrice->isChecked() ? MethodSellingPrice : rbMargin->isChecked() ? MethodMargin : MethodMarginPercent;
}

// The figure as typed, either an amount in the chosen currency or a percentage. It is not
// converted here; the two factors travel beside it to the procedure.
double TfEditRates::Value() const
{
    return Typed(Method() == MethodSellingPrice ? edSellingPrice : Method() == MethodMargin ? edMargin : edMarginPercent);
}

// -1 stands for an unticked box, and Summary then leaves the fee out of the question. A ticked but
// empty box gives 0, which is a fee like any other.
double TfEditRates::ConnectionFee() const
{
    return cbConnectionFee->isChecked() ? Typed(edConnectionFee) : -1;
}

// Counts the stored routes with a database query, so it can throw a DatabaseError like other
// reads.
QString TfEditRates::Summary() const
{
    const QString currency = rbEuro->isChecked() ? rbEuro->text() : rbLocal->text();
    const QLocale locale;
    // Up to 15 significant digits without trailing zeros, so 12.5 is shown as 12.5 and a small
    // price such as 0.0123 is not cut to two decimals.
    auto number = [&locale](double AValue) { return locale.toString(AValue, 'g', 15); };
    const QString routes = TfRates::RoutesText(fRates->StoredRatesCount());
    const QString group = fRates->GroupName();
    // Passing all texts to one arg call replaces the markers in a single pass, so a group name
    // that contains "%1" is not expanded again.
    QString text = Method() == MethodSellingPrice
                       ? tr("Set a selling price of %1 %2 on %3 of %4?").arg(number(Value()), currency, routes, group)
                   : Method() == MethodMargin
                       ? tr("Set a margin of %1 %2 on %3 of %4?").arg(number(Value()), currency, routes, group)
                       : tr("Set a margin of %1 % on %2 of %3?").arg(number(Value()), routes, group);
    if (ConnectionFee() != -1)
        text += QLatin1Char(' ') + tr("The connection fee becomes %1 %2.").arg(number(ConnectionFee()), currency);
    // The blank line is also a separator: RunChange cuts the text there to get the sentence for
    // the journal. Changing it here means changing it there.
    return text + QStringLiteral("\n\n") + tr("\"Undo last change of rates\" brings the rates back as they are now.");
}

void TfEditRates::btnOkClick()
{
    // Below -100 % a rate would sell for less than nothing; far above, a typing slip.
    if (Method() == MethodMarginPercent && !ui::numberInRange(Value(), -100, 1000)) {
        ui::refuseInput(edMarginPercent, tr("Margin (%): type a percentage from -100 to 1000."));
        return;
    }
    // No leaves the dialog open with what was typed.
    if (!ui::MessageBoxes::confirmSafely(Summary()))
        return;
    // accept hides the dialog but does not destroy it, so RunChange can still read the choices
    // from the controls.
    accept();
    RunChange();
}

// One procedure call in a transaction of its own, committed only when it succeeded; the
// rates list shows what is stored either way.
void TfEditRates::RunChange()
{
    bool done = false;
    // The choices are copied into locals before the work starts, so the work itself reads no
    // widgets.
    const int group = fRates->lcbRatesGroup->value().toInt();
    const double koefEuro = KoefEuro();
    const double koefLocal = KoefLocal();
    const int method = Method();
    const double value = Value();
    const double connectionFee = ConnectionFee();
    db::Database& database = FShop.dbDialnook;
    // The change as it was asked, without the question's mark and the note on Undo.
    const TJournalEntry changed{QString::fromLatin1(JournalKind::RatesChangeAll), SignedInOperatorID(FShop),
                                fRates->GroupName(), TfRates::RoutesText(fRates->StoredRatesCount()),
                                Summary().section(QStringLiteral("\n\n"), 0, 0)};
    try {
        ui::ProgressWindow progress(tr("Changing all rates of %1…").arg(fRates->GroupName()),
                                    ui::ProgressWindow::WithoutCancel, fRates);
        progress.run([&] {
            db::Transaction trChangeAll(database, db::Transaction::WriteSnapshot);
            // Kept in the change's own transaction: the change and its undo exist together.
            TakeRatesSnapshot(database, trChangeAll, group, TRatesChange::ChangeAll);
            db::Query spChangeAllRates(database, trChangeAll);
            spChangeAllRates.setSql(QStringLiteral(
                "EXECUTE PROCEDURE CHANGE_ALL_RATES (?RATES_GROUP_ID, ?KOEF_EURO, ?KOEF_LOCAL, ?METHOD, ?AVALUE, "
                "?CONNECTION_FEE)"));
            spChangeAllRates.setParam(QStringLiteral("RATES_GROUP_ID"), group);
            spChangeAllRates.setParam(QStringLiteral("KOEF_EURO"), koefEuro);
            spChangeAllRates.setParam(QStringLiteral("KOEF_LOCAL"), koefLocal);
            spChangeAllRates.setParam(QStringLiteral("METHOD"), method);
            spChangeAllRates.setParam(QStringLiteral("AVALUE"), value);
            spChangeAllRates.setParam(QStringLiteral("CONNECTION_FEE"), connectionFee);
            spChangeAllRates.exec();
            spChangeAllRates.close();
            // The journal entry belongs to the same transaction as the change: neither can be
            // committed without the other.
            Journal::Append(trChangeAll, changed);
            trChangeAll.commit();
        });
        done = true;
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The rates were not changed: the database refused it. Every rate stays as it was."),
                                QString::fromUtf8(failure.what()));
    }
    fRates->ReloadRates();
    // A committed change has left a new snapshot, so the Undo command may have become available.
    fRates->UpdateUndo();
    if (done)
        ui::MessageBoxes::information(tr("Done.") + QLatin1Char(' ') + tr("Every rate of the group is changed."));
}

void TfEditRates::showEvent(QShowEvent* event)
{
    // Covers a show that did not come from Execute. It also has to run before the centring, which
    // depends on the size fixed in CreateControls.
    CreateControls();
    ui::centreOnParent(this, FShop.MainWindow);
    QDialog::showEvent(event);
}
