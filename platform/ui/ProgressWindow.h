#pragma once

#include <QDialog>
#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

// Says what long work does while it runs. The window appears only once the work has
// taken half a second, modal, so nothing else is started meanwhile; timers and painting
// go on. Two ways to run:
// - run(): the work runs on a worker thread while this thread keeps its event loop.
//   The work may use only objects of its own (its own transaction and statements on
//   the shop's database, or a data set no window shows meanwhile), never a window.
//   Cancel asks the work to stop through cancelRequested(); the work ends as it can.
// - step(): work that must stay on this thread (it reads windows or models) calls it
//   between its steps; the window then repaints and Cancel is noticed.
// Cancel is offered only where stopping half-way leaves nothing half-done.
class ProgressWindow : public QDialog
{
    Q_OBJECT
public:
    enum Cancelling { WithoutCancel, WithCancel };

    ProgressWindow(const QString& text, Cancelling cancelling, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Runs work on a worker thread and returns once it has ended; an exception it threw
    // is thrown again here.
    void run(const std::function<void()>& work);

    // Reports done of total (total 0: no measure) and returns false once Cancel was pressed.
    bool step(qint64 done = 0, qint64 total = 0);
    bool cancelled() const { return FCancelled; }

    // Says what the work does now; callable from the worker thread.
    void tell(const QString& text);

    // How long work runs before the window shows; tests set 0 to see it at once.
    static void setDelay(int milliseconds);

    QLabel* lbText = nullptr;
    QProgressBar* pbProgress = nullptr;
    QPushButton* btnCancel = nullptr;

signals:
    void cancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowWhenDue();

    qint64 FStarted = 0;
    qint64 FLastPump = 0;
    std::atomic<bool> FCancelled{false};
};

} // namespace ui
