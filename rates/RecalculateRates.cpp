#include "rates/RecalculateRates.h"

#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/ui/DialogPlacement.h"
#include "rates/ratesSnapshot.h"
#include "shop/Operator.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfRecalculateRates* fRecalculateRates = nullptr;

TfRecalculateRates::TfRecalculateRates(TShop& AShop, QWidget* AParent) : QDialog(AParent), FShop(AShop)
{
    setObjectName(QStringLiteral("TfRecalculateRates"));
    setWindowTitle(tr("Recalculation needed!"));
    ui::makeDialogFrame(this);
}

void TfRecalculateRates::CreateControls()
{
    // Both Recalculate and showEvent call this, so lbInfo serves as the mark that the controls
    // exist; a second pass would add a second set.
    if (lbInfo)
        return;
    setFont(QFont(QStringLiteral("Verdana")));
    lbInfo = new QLabel(tr("The exchange rate has changed, so the rates need to be recalculated."), this);
    lbInfo->setWordWrap(true);
    rbKeepEuro = new QRadioButton(tr("Keep prices in Euro unchanged"), this);
    // The preset matches the method Recalculate uses when it does not ask. The two buttons share a
    // parent, so Qt keeps only one of them checked.
    rbKeepEuro->setChecked(true);
    rbKeepLocal = new QRadioButton(tr("Keep prices in local currency unchanged"), this);
    btnRecalculate = new QPushButton(tr("Recalculate"), this);
    btnRecalculate->setDefault(true);
    connect(btnRecalculate, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnRecalculate);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbInfo);
    layout->addWidget(rbKeepEuro);
    layout->addWidget(rbKeepLocal);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(360, 160)));
}

// Before the controls exist there is no choice to read, and the euro method is the answer.
int TfRecalculateRates::Method() const
{
    return !rbKeepEuro || rbKeepEuro->isChecked() ? MethodKeepEuro : MethodKeepLocal;
}

void TfRecalculateRates::Recalculate(bool AAsk)
{
    // Its own transaction, committed only when the procedure has rewritten every rate,
    // rolled back (by the transaction's end) when it failed.
    db::Transaction trRecalculate(FShop.dbDialnook, db::Transaction::WriteSnapshot);
    Recalculate(AAsk, FShop.OptionsContainer->ExchangeRate, trRecalculate);
}

void TfRecalculateRates::Recalculate(bool AAsk, double AExchangeRate, db::Transaction& ATransaction)
{
    int method = MethodKeepEuro;
    if (AAsk) {
        CreateControls();
        // No way out but a choice of method: however the dialog closes, the rates follow.
        ui::ModalDialogs::exec(*this);
        method = Method();
    }
    RunProcedure(method, AExchangeRate, ATransaction);
    Journal::Append(ATransaction, {QString::fromLatin1(JournalKind::RatesRecalculate), SignedInOperatorID(FShop),
                                   method == MethodKeepEuro ? tr("Every rate, euro prices kept")
                                                            : tr("Every rate, local prices kept"),
                                   QString(), QStringLiteral("exchange_rate=%1").arg(AExchangeRate, 0, 'g', 15)});
    ATransaction.commit();
    if (AAsk)
        ui::MessageBoxes::information(tr("Done.") + QLatin1Char(' ') + tr("Every rate's prices now follow the new exchange rate."));
}

void TfRecalculateRates::RunProcedure(int AMethod, double AExchangeRate, db::Transaction& ATransaction)
{
    db::Database& database = FShop.dbDialnook;
    ui::ProgressWindow progress(tr("Recalculating every rate…"), ui::ProgressWindow::WithoutCancel, FShop.MainWindow);
    progress.run([&database, &ATransaction, AExchangeRate, AMethod] {
        // Every group as it was, kept in the change's own transaction.
        TakeAllRatesSnapshots(database, ATransaction, TRatesChange::Recalculate);
        db::Query spRecalculateRates(database, ATransaction);
        spRecalculateRates.setSql(QStringLiteral("EXECUTE PROCEDURE RECALCULATE_RATES (?EXCHANGE_RATE, ?METHOD)"));
        spRecalculateRates.setParam(QStringLiteral("EXCHANGE_RATE"), AExchangeRate);
        spRecalculateRates.setParam(QStringLiteral("METHOD"), AMethod);
        spRecalculateRates.exec();
        spRecalculateRates.close();
    });
}

void TfRecalculateRates::showEvent(QShowEvent* event)
{
    CreateControls();
    ui::centreOnParent(this, FShop.MainWindow);
    QDialog::showEvent(event);
}
