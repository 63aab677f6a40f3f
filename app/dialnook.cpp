#include "app/SingleInstance.h"
#include "app/login.h"
#include "app/main.h"
#include "app/scriptedRun.h"
#include "history/PrintPreview.h"
#include "operators/operatorAddEdit.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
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
        ui::MessageBoxes::plain(QStringLiteral("Only one instance of Dialnook is allowed to run."));
        return 1;
    }

    int result = 0;
    {
        // Created in this order, the first one becoming the main window; the dialogs are
        // created hidden and reused all run long.
        auto main = std::make_unique<TfMain>();
        auto login = std::make_unique<TfLogin>();
        fLogin = login.get();
        ui::WindowRegistry::add(fLogin);
        fIndicator = new TfIndicator(main.get());
        ui::WindowRegistry::add(fIndicator);
        auto operatorAddEdit = std::make_unique<TfOperatorAddEdit>();
        fOperatorAddEdit = operatorAddEdit.get();
        ui::WindowRegistry::add(fOperatorAddEdit);
        auto printPreview = std::make_unique<TfPrintPreview>();
        fPrintPreview = printPreview.get();
        ui::WindowRegistry::add(fPrintPreview);
        InstallScriptedRun(main.get());
        main->show();
        result = QApplication::exec();
        fLogin = nullptr;
        fOperatorAddEdit = nullptr;
        fPrintPreview = nullptr;
        fIndicator = nullptr;
    }
    // The embedded engine must be shut down while the application still exists.
    db::Database::shutdownProvider();
    return result;
}
