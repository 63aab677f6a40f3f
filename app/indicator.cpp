/*
 * Shows how far a request has come, but only once it has lasted a while. StartShowTimer starts the
 * wait, the timer's tick sizes, centres and shows the window, and HideIndicator ends both the wait
 * and the display. A running timer means that the window is still to be shown. SetStage may be
 * called at any point, since it updates the label even while the window is hidden.
 */
#include "app/indicator.h"

#include "platform/ui/MessageBoxes.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <algorithm>

// Set by main() and put back to null after the event loop ends, before the main window deletes the
// indicator as its child.
TfIndicator* fIndicator = nullptr;

namespace {

// Indexed by stage, 0 to 4, so the order matters and SetStage's range must grow with the table.
// The texts are only marked here and are translated when used, as no translator is installed yet
// when the table is set up.
const char* const StageTexts[] = {QT_TRANSLATE_NOOP("TfIndicator", "Connecting..."), QT_TRANSLATE_NOOP("TfIndicator", "Connected"),
                                  QT_TRANSLATE_NOOP("TfIndicator", "Transferring..."), QT_TRANSLATE_NOOP("TfIndicator", "Parsing..."),
                                  QT_TRANSLATE_NOOP("TfIndicator", "Done")};

} // namespace

TfIndicator::TfIndicator(QWidget* AMainWindow)
    : QWidget(AMainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FMainWindow(AMainWindow)
{
    setObjectName(QStringLiteral("TfIndicator"));
    setFont(QFont(QStringLiteral("Verdana"), 8));

    FPanel = new QFrame(this);
    FPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* picture = new QLabel(FPanel);
    picture->setGeometry(16, 8, 48, 48);
    picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));

    lbIndicator = new QLabel(tr("Wait..."), FPanel);
    lbInfo = new QLabel(tr("Executing RPC. Please wait."), FPanel);

    // The timer repeats by default, so ShowIndicator stops it on the first tick. A request that
    // ends after 300 ms never shows the window.
    ShowTimer.setInterval(500);
    connect(&ShowTimer, &QTimer::timeout, this, &TfIndicator::ShowIndicator);
}

QString TfIndicator::StageText() const
{
    return lbIndicator->text();
}

void TfIndicator::SetStage(int AStage)
{
    if (AStage < 0 || AStage > 4)
        return;
    FStage = AStage;
    lbIndicator->setText(tr(StageTexts[AStage]));
    // Painted at once: update() would wait for the event loop, which may not run before the next
    // stage.
    if (isVisible())
        repaint();
}

void TfIndicator::StartShowTimer()
{
    ShowTimer.start();
}

// Measured when first shown, not at start-up: the first text measured in the window's
// font costs as much as building the rest of the program's main window.
void TfIndicator::FitTexts()
{
    if (FFitted)
        return;
    FFitted = true;
    // 254 × 65 holds the English texts; a longer translation widens the window rather
    // than cutting its words.
    const QString shown = lbIndicator->text();
    // The least text width, 170, gives the 254 of the English window (76 + 170 + 8); a text 200
    // wide gives 284.
    int textWidth = std::max(170, lbInfo->minimumSizeHint().width());
    for (const char* stage : StageTexts) {
        lbIndicator->setText(tr(stage));
        textWidth = std::max(textWidth, lbIndicator->minimumSizeHint().width());
    }
    lbIndicator->setText(tr("Wait..."));
    textWidth = std::max(textWidth, lbIndicator->minimumSizeHint().width());
    // The stages were measured in the visible label itself, so the text it had is put back.
    lbIndicator->setText(shown);
    lbIndicator->setGeometry(76, 12, textWidth, 16);
    lbInfo->setGeometry(76, 36, textWidth, 16);
    setFixedSize(76 + textWidth + 8, 65);
    FPanel->setGeometry(rect());
}

void TfIndicator::ShowIndicator()
{
    if (!ShowTimer.isActive())
        return;
    ShowTimer.stop();
    // Fitting comes before centring, which needs the final size.
    FitTexts();
    CenterOverMainWindow();
    show();
}

void TfIndicator::HideIndicator()
{
    // Stopping the timer is what keeps a short request's window from appearing after the request
    // is over.
    ShowTimer.stop();
    if (isVisible())
        hide();
}

void TfIndicator::Disconnected(int ACode, const QString& ADescription)
{
    ui::MessageBoxes::information(tr("onDisconnected error %1: %2").arg(ACode).arg(ADescription));
}

void TfIndicator::CenterOverMainWindow()
{
    // With the main window's centre at 500, 400 and a size of 254 × 65, the top left corner goes
    // to 374, 368.
    const QRect area = FMainWindow ? FMainWindow->frameGeometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
}
