/*
 * Builds the dialog that closes a shift and turns what is typed into a stored count. The amount
 * comes in one of two ways: typed straight into edCounted, or added up by PiecesChanged from the
 * spin boxes while the group box is checked. OK runs accept, which reads the pieces again, checks
 * the operator and the range, and hands the count to CashUp::CloseShift; the dialog closes once
 * that call has returned and FResult is filled. FFaceValues and edPieces run in parallel: index n
 * means the same note or coin in both.
 */
#include "history/CashUp.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MoneyEdit.h"
#include "shop/Operator.h"
#include "shop/counterCurrency.h"
#include "shop/shop.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Upper bound for the whole count in the counter's currency, applied to a typed total and to one
// added up from pieces alike.
constexpr double MaxCounted = 10000000;
// The spin boxes enforce this bound themselves, so accept checks the total and not the single
// pieces.
constexpr int MaxPieces = 100000;
// Notes and coins side by side: two columns of face value and pieces.
constexpr int PiecesColumns = 2;

} // namespace

TfCashUp::TfCashUp(TShop& AShop, QWidget* AParent)
    : QDialog(AParent), FShop(AShop), FCurrency(CounterCurrency(*AShop.OptionsContainer)),
      FFaceValues(Denominations(CounterCurrencyCode(*AShop.OptionsContainer)))
{
    setObjectName(QStringLiteral("TfCashUp"));
    setWindowTitle(tr("Close shift"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Count the cash in the drawer and type what it holds, or count it note by note and"
                                " coin by coin."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // Without face values gbDenominations stays null and edPieces stays empty; Pieces() tests for
    // that null, and the total can then only be typed.
    if (!FFaceValues.isEmpty()) {
        gbDenominations = new QGroupBox(tr("Count by &notes and coins"), this);
        gbDenominations->setCheckable(true);
        // Starts unchecked, so the total is typed unless the operator chooses otherwise. This runs
        // before the toggled signal is connected: PiecesChanged uses edCounted, which is created
        // further down.
        gbDenominations->setChecked(false);
        auto* grid = new QGridLayout(gbDenominations);
        for (int n = 0; n < FFaceValues.size(); ++n) {
            const QString face = QLocale().toString(FFaceValues[n], 'f', 2) + QLatin1Char(' ') + FCurrency;
            auto* pieces = new QSpinBox(gbDenominations);
            pieces->setRange(0, MaxPieces);
            pieces->setAccessibleName(tr("Pieces of %1").arg(face));
            auto* label = new QLabel(face + QLatin1Char(':'), gbDenominations);
            label->setBuddy(pieces);
            // Each denomination takes two grid columns, label and spin box. With two per row, n =
            // 3 lands in row 1, label in column 2 and spin box in column 3.
            grid->addWidget(label, n / PiecesColumns, n % PiecesColumns * 2);
            grid->addWidget(pieces, n / PiecesColumns, n % PiecesColumns * 2 + 1);
            connect(pieces, &QSpinBox::valueChanged, this, &TfCashUp::PiecesChanged);
            edPieces.append(pieces);
        }
        connect(gbDenominations, &QGroupBox::toggled, this, &TfCashUp::PiecesChanged);
        layout->addWidget(gbDenominations);
    }
    auto* form = new QFormLayout;
    edCounted = new ui::MoneyEdit(this);
    edCounted->setDecimals(2);
    edCounted->setAccessibleName(tr("Cash counted"));
    form->addRow(tr("Cash &counted, %1:").arg(FCurrency), edCounted);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfCashUp::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfCashUp::reject);
    layout->addWidget(buttons);
    edCounted->setFocus();
}

// Denominations with zero pieces are left out, so a checked box with nothing entered gives the
// same empty list as an unchecked one.
QList<TDenominationCount> TfCashUp::Pieces() const
{
    QList<TDenominationCount> counts;
    if (!gbDenominations || !gbDenominations->isChecked())
        return counts;
    for (int n = 0; n < edPieces.size(); ++n)
        if (edPieces[n]->value() > 0)
            counts.append({FFaceValues[n], edPieces[n]->value()});
    return counts;
}

// Counted by denomination, the total is the pieces' and is not typed.
void TfCashUp::PiecesChanged()
{
    const bool byPieces = gbDenominations->isChecked();
    edCounted->setReadOnly(byPieces);
    // Checking the box overwrites a typed amount with the pieces' total. Unchecking it leaves the
    // last total in the field as an editable starting value.
    if (byPieces)
        edCounted->setValue(CountedTotal(Pieces()));
}

void TfCashUp::accept()
{
    if (!FShop.CurrentOperator) {
        ui::MessageBoxes::warning(tr("Nobody is signed in: a shift is closed by the operator whose shift it is."));
        return;
    }
    const QList<TDenominationCount> pieces = Pieces();
    // With pieces, the total checked is computed from the very list that is stored, not read back
    // from the field. An empty list falls back to the field, so an empty drawer can be closed with
    // 0.
    const QVariant counted = pieces.isEmpty() ? edCounted->value() : QVariant(CountedTotal(pieces));
    if (!ui::numberInRange(counted, 0, MaxCounted)) {
        ui::refuseInput(edCounted, tr("Cash counted must be 0 or a positive amount of %1.").arg(FCurrency));
        return;
    }
    const int operatorId = FShop.CurrentOperator->OperatorId;
    const QString currency = CounterCurrencyCode(*FShop.OptionsContainer);
    try {
        // The overload taking pieces is used when there are some, otherwise the one taking a plain
        // total. If either throws, FResult keeps its earlier value and the dialog stays open with
        // the entries in place.
        FResult = pieces.isEmpty()
                      ? CashUp::CloseShift(FShop.dbDialnook, operatorId, currency, counted.toDouble(),
                                           QDateTime::currentDateTime())
                      : CashUp::CloseShift(FShop.dbDialnook, operatorId, currency, pieces, QDateTime::currentDateTime());
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The count was not stored: %1\r\nThe shift stays open; count again.")
                                    .arg(QString::fromUtf8(failure.what())));
        return;
    }
    // The base class call ends the dialog; an unqualified accept() would call this method again.
    QDialog::accept();
}
