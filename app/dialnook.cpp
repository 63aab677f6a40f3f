#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "app/firebirdLockFolder.h"
#include "app/indicator.h"
#include "app/main.h"
#include "app/scriptedRun.h"
#include "app/shopFolder.h"
#include "history/PrintPreview.h"
#include "operators/operatorAddEdit.h"
#include "options/languageChoice.h"
#include "options/options.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/Translations.h"
#include "rates/RecalculateRates.h"
#include "rates/editRate.h"
#include "rates/editRates.h"
#include "rates/ratesGroupAddEdit.h"

#include <QStyle>
#include <memory>

int main(int argc, char** argv)
{
    ui::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dialnook"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dialnook"));
    // Every window, and the task bar, shows the booths' telephone rather than Qt's mark.
    QApplication::setWindowIcon(ui::themeIcon(QStringLiteral("call-start"), QStyle::SP_ComputerIcon));
    InstallScriptedRun(nullptr);
    ui::Translations::install(QString());

    SingleInstance guard(SingleInstance::ExecutableLockName());
    if (!guard.Acquired()) {
        ui::MessageBoxes::plain(guard.Problem().isEmpty() ? QCoreApplication::translate("TfMain", "Only one instance of Dialnook is allowed to run.")
                                                          : guard.Problem());
        return 1;
    }
    const TShopFolder shop(QApplication::arguments());
    for (const QString& problem : {shop.Problem(), TFirebirdLockFolder::UseOwn()})
        if (!problem.isEmpty()) {
            ui::MessageBoxes::plain(problem);
            return 1;
        }
    shop.KeepFilesPrivate();
    // A language chosen in Options wins over the system's; the windows take it at start.
    const QString language = TLanguageChoice::Stored(shop.File(QStringLiteral(".ini")));
    if (!language.isEmpty())
        ui::Translations::install(language);
    TerminationSignals terminationSignals;

    int result = 0;
    {
        // Created in this order, the first one becoming the main window; the dialogs are
        // created hidden and reused all run long.
        auto main = std::make_unique<TfMain>(shop.ExecutablePath());
        // The request progress window serves the first screen; the login is built when
        // somebody first signs in, the other dialogs when a window first needs one
        // (TShop::NeedDialogs), so start-up does not pay for them.
        fIndicator = new TfIndicator(main.get());
        ui::WindowRegistry::add(fIndicator);
        std::unique_ptr<TfOptions> options;
        std::unique_ptr<TfOperatorAddEdit> operatorAddEdit;
        std::unique_ptr<TfRatesGroupAddEdit> ratesGroupAddEdit;
        std::unique_ptr<TfEditRate> editRate;
        std::unique_ptr<TfEditRates> editRates;
        std::unique_ptr<TfRecalculateRates> recalculateRates;
        std::unique_ptr<TfPrintPreview> printPreview;
        auto createDialogs = [&] {
            options = std::make_unique<TfOptions>(main->Shop());
            fOptions = options.get();
            ui::WindowRegistry::add(fOptions);
            operatorAddEdit = std::make_unique<TfOperatorAddEdit>(main->Shop());
            fOperatorAddEdit = operatorAddEdit.get();
            ui::WindowRegistry::add(fOperatorAddEdit);
            ratesGroupAddEdit = std::make_unique<TfRatesGroupAddEdit>(main->Shop());
            fRatesGroupAddEdit = ratesGroupAddEdit.get();
            editRate = std::make_unique<TfEditRate>(main->Shop());
            fEditRate = editRate.get();
            ui::WindowRegistry::add(fEditRate);
            editRates = std::make_unique<TfEditRates>(main->Shop());
            fEditRates = editRates.get();
            recalculateRates = std::make_unique<TfRecalculateRates>(main->Shop());
            fRecalculateRates = recalculateRates.get();
            printPreview = std::make_unique<TfPrintPreview>();
            fPrintPreview = printPreview.get();
            fPrintPreview->SetInvoiceFiles({shop.Folder(), shop.File(QStringLiteral(".ini"))});
            ui::WindowRegistry::add(fPrintPreview);
            fOptions->RecalculateRates = [](bool ask, double rate, db::Transaction& transaction) {
                fRecalculateRates->Recalculate(ask, rate, transaction);
            };
        };
        InstallScriptedRun(main.get());
        // Closing every window also ends a login or a box that is waiting for an answer.
        QObject::connect(&terminationSignals, &TerminationSignals::Received, main.get(), &QApplication::closeAllWindows);
        main->Shop().BuildDialogs = createDialogs;
        main->show();
        result = QApplication::exec();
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
