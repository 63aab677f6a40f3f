#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "app/login.h"
#include "app/main.h"
#include "app/scriptedRun.h"
#include "history/PrintPreview.h"
#include "operators/operatorAddEdit.h"
#include "options/options.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "rates/RecalculateRates.h"
#include "rates/editRate.h"
#include "rates/editRates.h"
#include "rates/ratesGroupAddEdit.h"
#include "service/indicator.h"

#include <memory>

int main(int argc, char** argv)
{
    ui::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dialnook"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dialnook"));
    InstallScriptedRun(nullptr);

    SingleInstance guard(SingleInstance::ExecutableLockName());
    if (!guard.Acquired()) {
        ui::MessageBoxes::plain(guard.Problem().isEmpty() ? QStringLiteral("Only one instance of Dialnook is allowed to run.")
                                                          : guard.Problem());
        return 1;
    }
    TerminationSignals terminationSignals;

    int result = 0;
    {
        // Created in this order, the first one becoming the main window; the dialogs are
        // created hidden and reused all run long.
        auto main = std::make_unique<TfMain>();
        auto options = std::make_unique<TfOptions>(main->Shop());
        fOptions = options.get();
        ui::WindowRegistry::add(fOptions);
        auto login = std::make_unique<TfLogin>();
        fLogin = login.get();
        ui::WindowRegistry::add(fLogin);
        fIndicator = new TfIndicator(main.get());
        ui::WindowRegistry::add(fIndicator);
        auto operatorAddEdit = std::make_unique<TfOperatorAddEdit>(main->Shop());
        fOperatorAddEdit = operatorAddEdit.get();
        ui::WindowRegistry::add(fOperatorAddEdit);
        auto ratesGroupAddEdit = std::make_unique<TfRatesGroupAddEdit>(main->Shop());
        fRatesGroupAddEdit = ratesGroupAddEdit.get();
        auto editRate = std::make_unique<TfEditRate>(main->Shop());
        fEditRate = editRate.get();
        ui::WindowRegistry::add(fEditRate);
        auto editRates = std::make_unique<TfEditRates>(main->Shop());
        fEditRates = editRates.get();
        auto recalculateRates = std::make_unique<TfRecalculateRates>(main->Shop());
        fRecalculateRates = recalculateRates.get();
        auto printPreview = std::make_unique<TfPrintPreview>();
        fPrintPreview = printPreview.get();
        ui::WindowRegistry::add(fPrintPreview);
        fOptions->RecalculateRates = [](bool ask, double rate, db::Transaction& transaction) {
            fRecalculateRates->Recalculate(ask, rate, transaction);
        };
        InstallScriptedRun(main.get());
        // Closing every window also ends a login or a box that is waiting for an answer.
        QObject::connect(&terminationSignals, &TerminationSignals::Received, main.get(), &QApplication::closeAllWindows);
        main->show();
        result = QApplication::exec();
        fLogin = nullptr;
        fOperatorAddEdit = nullptr;
        fPrintPreview = nullptr;
        fOptions = nullptr;
        fRatesGroupAddEdit = nullptr;
        fEditRate = nullptr;
        fEditRates = nullptr;
        fRecalculateRates = nullptr;
        fIndicator = nullptr;
    }
    // The embedded engine must be shut down while the application still exists.
    db::Database::shutdownProvider();
    return result;
}
