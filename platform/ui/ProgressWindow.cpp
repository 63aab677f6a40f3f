/*
 * Shows a modal window with a text, a progress bar and perhaps a Cancel button once work has
 * outlasted a delay counted from construction. run() puts the work on a worker thread and keeps a
 * local event loop here until it ends; step() is called by work on this thread and handles pending
 * events itself. Cancel sets an atomic flag that step() returns and a worker can poll. Nothing
 * clears the flag, so a cancelled window stays cancelled.
 */
#include "platform/ui/ProgressWindow.h"

#include "platform/ui/DialogPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <exception>

namespace ui {

namespace {

// One delay shared by all progress windows; the reference lets setDelay assign to it.
int& Delay()
{
    static int milliseconds = 500;
    return milliseconds;
}

qint64 Now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

ProgressWindow::ProgressWindow(const QString& text, Cancelling cancelling, QWidget* parent)
    : QDialog(parent ? parent->window() : QApplication::activeWindow())
{
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setModal(true);
    makeDialogFrame(this);
    lbText = new QLabel(text, this);
    lbText->setWordWrap(true);
    pbProgress = new QProgressBar(this);
    // An empty range shows a bar without measure, until step() is given a total.
    pbProgress->setRange(0, 0);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setVisible(cancelling == WithCancel);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        // Once the flag is set, tell() no longer replaces the text, so "Stopping…" stays.
        // Disabling the button keeps the request from being sent twice.
        FCancelled = true;
        lbText->setText(tr("Stopping…"));
        btnCancel->setEnabled(false);
        emit cancelRequested();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbText);
    layout->addWidget(pbProgress);
    layout->addWidget(btnCancel, 0, Qt::AlignRight);
    setMinimumWidth(360);
    FStarted = Now();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::setDelay(int milliseconds)
{
    Delay() = milliseconds;
}

void ProgressWindow::ShowWhenDue()
{
    if (isVisible() || Now() - FStarted < Delay())
        return;
    adjustSize();
    centreOnParent(this);
    show();
}

void ProgressWindow::run(const std::function<void()>& work)
{
    std::exception_ptr failure;
    QEventLoop loop;
    QThread* worker = QThread::create([&] {
        try {
            work();
        } catch (...) {
            // An exception leaving the thread would end the program, so it is carried over and
            // thrown again after the clean-up.
            failure = std::current_exception();
        }
    });
    // The loop belongs to this thread, so the quit is queued: work that ends before exec() still
    // ends the loop.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer due;
    due.setSingleShot(true);
    connect(&due, &QTimer::timeout, this, [this] { ShowWhenDue(); });
    // Time already spent counts: with a delay of 500 and 120 ms gone since construction, 380
    // remain.
    due.start(qMax(0, Delay() - int(Now() - FStarted)));
    worker->start();
    // Input goes to nothing but this window meanwhile: the work owns what it changes.
    // Where Cancel is offered it must reach this window's button.
    const bool cancellable = btnCancel->isVisibleTo(this);
    if (cancellable)
        qApp->installEventFilter(this);
    loop.exec(cancellable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    if (cancellable)
        qApp->removeEventFilter(this);
    // finished is emitted shortly before the thread really ends, and a QThread must not be deleted
    // while it runs.
    worker->wait();
    delete worker;
    hide();
    if (failure)
        std::rethrow_exception(failure);
}

bool ProgressWindow::step(qint64 done, qint64 total)
{
    const qint64 now = Now();
    // Handles events at most once every 50 ms, so work may call this in a tight loop; skipped
    // calls still report Cancel.
    if (now - FLastPump < 50)
        return !FCancelled;
    FLastPump = now;
    ShowWhenDue();
    if (total > 0) {
        // The bar counts in thousandths, so that any total fits an int.
        pbProgress->setRange(0, 1000);
        // 300 of 1200 gives 250. Multiplying first keeps the fraction that integer division would
        // drop.
        pbProgress->setValue(int(done * 1000 / total));
    }
    if (isVisible())
        QCoreApplication::processEvents();
    return !FCancelled;
}

void ProgressWindow::tell(const QString& text)
{
    // Queued to the window's thread, since a worker must not touch the label. The flag is tested
    // when the call runs, so a text sent just before Cancel does not overwrite "Stopping…".
    QMetaObject::invokeMethod(
        this, [this, text] {
            if (!FCancelled)
                lbText->setText(text);
        },
        Qt::QueuedConnection);
}

// Watches the whole application while run() offers Cancel; returning true swallows the event.
bool ProgressWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin: {
        // A box that a timer opened over this window meanwhile must be answerable too:
        // the work cannot end before the box does.
        const QWidget* modal = QApplication::activeModalWidget();
        const QWidget* other = modal != this ? modal : nullptr;
        // Input reaches a window's QWindow first, then its widgets.
        if (const auto* window = qobject_cast<QWindow*>(watched))
            return window != windowHandle() && !(other && window == other->windowHandle());
        const auto* widget = qobject_cast<QWidget*>(watched);
        return !widget || (widget->window() != this && widget->window() != other);
    }
    default: return false;
    }
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // The frame's close button must not leave work running without its window.
    event->ignore();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close the window on Escape. Here it presses Cancel where that is possible and
    // otherwise does nothing.
    if (event->key() == Qt::Key_Escape) {
        if (btnCancel->isVisible() && btnCancel->isEnabled())
            btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui
