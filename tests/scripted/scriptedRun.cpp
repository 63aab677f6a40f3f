#include "app/scriptedRun.h"

#include "app/main.h"
#include "platform/ui/MessageBoxes.h"

#include <QFile>

// Scripted runs (the end-to-end tests and the start-up benchmark) set DIALNOOK_BOX_LOG:
// boxes are then written to that file and answered with their default button instead of
// waiting for somebody at the counter, and DIALNOOK_EXIT_WHEN_IDLE closes the program as
// soon as start-up has finished.
void InstallScriptedRun(TfMain* main)
{
    const QString log = qEnvironmentVariable("DIALNOOK_BOX_LOG");
    if (!log.isEmpty()) {
        ui::MessageBoxes::setPresenter([log](const ui::MessageBoxes::Box& box) {
            QFile file(log);
            if (file.open(QIODevice::Append))
                file.write(box.text.toUtf8() + '\n');
            return box.buttons == ui::MessageBoxes::Buttons::Ok ? ui::MessageBoxes::Answer::Ok
                                                                : ui::MessageBoxes::Answer::Yes;
        });
    }
    if (main && qEnvironmentVariableIsSet("DIALNOOK_EXIT_WHEN_IDLE"))
        QObject::connect(main, &TfMain::Idle, main, &QWidget::close, Qt::QueuedConnection);
}
