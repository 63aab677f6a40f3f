/*
 * Tests the window shown during long work, in its two uses: run() puts the work on a worker thread
 * while the window's thread keeps handling events, and step() is called from a loop on the
 * window's own thread. Timers play the user and observe the window while the test itself is held
 * inside run(). Flags that both threads touch are atomic, and loops that wait for a flag also have
 * a time limit, so a failure ends the test and does not hang it.
 */
#include "platform/ui/ProgressWindow.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class ProgressWindowTest : public ::testing::Test
{
protected:
    // Without a delay the window shows at once; the work in these tests may be over before the
    // usual delay has passed.
    void SetUp() override { ui::ProgressWindow::setDelay(0); }
    // The delay is static and would otherwise stay at 0 for later tests.
    void TearDown() override { ui::ProgressWindow::setDelay(500); }
};

TEST_F(ProgressWindowTest, WorkOnTheWorkerLeavesTimersRunningAndItsFailureReachesTheCaller)
{
    ui::ProgressWindow progress("Changing all rates of Standard…", ui::ProgressWindow::WithoutCancel);
    EXPECT_TRUE(progress.btnCancel->isHidden()) << "a commit half-way cannot be stopped";
    int ticks = 0;
    bool shown = false;
    QTimer timer;
    // This runs on the window's thread, so the counter and the flag can be plain variables;
    // onWorker is written by the worker and is atomic.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        shown = shown || progress.isVisible();
    });
    timer.start(10);
    std::atomic<bool> onWorker{false};
    progress.run([&] {
        onWorker = QThread::currentThread() != QApplication::instance()->thread();
        // At one tick per 10 ms there is room for about 20, and the test asks for more than 3,
        // which leaves slack for a busy machine.
        QThread::msleep(200);
    });
    EXPECT_TRUE(onWorker);
    EXPECT_GT(ticks, 3) << "the window's thread went on";
    EXPECT_TRUE(shown);
    EXPECT_FALSE(progress.isVisible()) << "gone once the work ended";
    // The same window is used for a second run, and the exception thrown on the worker must come
    // out of run() with its type kept.
    EXPECT_THROW(progress.run([] { throw std::runtime_error("refused"); }), std::runtime_error);
}

TEST_F(ProgressWindowTest, StepsStopOnceCancelIsPressed)
{
    ui::ProgressWindow progress("Exporting…", ui::ProgressWindow::WithCancel);
    int steps = 0;
    // This loop does not return to the event loop, so the click can arrive only if step() handles
    // events. It must then return false well before step 1000.
    while (progress.step(steps, 1000) && steps < 1000) {
        ++steps;
        QThread::msleep(1);
        // The click is queued and not made here, so it is delivered as a user's would be, during a
        // later step.
        if (steps == 100)
            QTimer::singleShot(0, progress.btnCancel, &QPushButton::click);
    }
    EXPECT_TRUE(progress.cancelled());
    EXPECT_LT(steps, 1000);
    EXPECT_EQ(progress.lbText->text(), "Stopping…");
}

// Work on the worker that can be stopped: Cancel is clicked like any button while the
// work runs, reaches the work, and no click reaches another window meanwhile.
TEST_F(ProgressWindowTest, CancelReachesWorkOnTheWorkerAndNothingElseIsClicked)
{
    QPushButton elsewhere("Change all");
    elsewhere.show();
    int clickedElsewhere = 0;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&] { ++clickedElsewhere; });
    ui::ProgressWindow progress("Reading the Days summary…", ui::ProgressWindow::WithCancel);
    std::atomic<bool> stop{false};
    QObject::connect(&progress, &ui::ProgressWindow::cancelRequested, [&] { stop = true; });
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!progress.isVisible())
            return;
        // The button outside is clicked first, while the work still runs, so a click that got
        // through would be counted before Cancel ends the work.
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        QTest::mouseClick(progress.btnCancel, Qt::LeftButton);
    });
    user.start(20);
    progress.run([&] {
        // Gives up after about five seconds, so a Cancel that gets lost fails the test.
        for (int waited = 0; waited < 5000 && !stop; waited += 5)
            QThread::msleep(5);
    });
    EXPECT_TRUE(stop) << "Cancel reached the work";
    EXPECT_TRUE(progress.cancelled());
    EXPECT_EQ(clickedElsewhere, 0);
}

// A box a timer opens while the work runs (a deposit used up at a booth) takes its
// answer: the work waits for the box, so a dropped click would hold both for ever.
TEST_F(ProgressWindowTest, ABoxOpenedDuringTheWorkIsAnswered)
{
    ui::ProgressWindow progress("Reading the Days summary…", ui::ProgressWindow::WithCancel);
    std::atomic<bool> boxDone{false};
    bool answered = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The box has to open while the progress window is up, so the timer tries again every 5 ms
        // until it is.
        if (!progress.isVisible()) {
            timer.start(5);
            return;
        }
        QDialog box;
        auto* ok = new QPushButton("OK", &box);
        QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
        box.setModal(true);
        // Both timers are set before exec(), which blocks, and fire in the box's own event loop:
        // the click after 20 ms, the way out after 3 seconds.
        QTimer::singleShot(20, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        QTimer::singleShot(3000, &box, &QDialog::reject);   // the click was dropped
        answered = box.exec() == QDialog::Accepted;
        boxDone = true;
    });
    timer.start(0);
    progress.run([&] {
        // The limit of about 10 seconds is longer than the box's 3, so the box is closed before
        // the work gives up waiting.
        for (int waited = 0; waited < 10000 && !boxDone; waited += 5)
            QThread::msleep(5);
    });
    EXPECT_TRUE(answered);
}

TEST_F(ProgressWindowTest, TheWorkTellsWhatItDoesNow)
{
    ui::ProgressWindow progress("Backing up the database…", ui::ProgressWindow::WithoutCancel);
    QStringList shown;
    std::atomic<bool> firstSeen{false};
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Keeps a text only when it differs from the last one, so the list holds the sequence of
        // texts however often the timer fires.
        if (shown.isEmpty() || shown.back() != progress.lbText->text())
            shown << progress.lbText->text();
        // Set after the first text is recorded; the worker waits for it before it changes the
        // text.
        firstSeen = true;
    });
    watch.start(5);
    progress.run([&] {
        // However late a loaded machine starts the window's loop.
        for (int waited = 0; waited < 10000 && !firstSeen; waited += 5)
            QThread::msleep(5);
        progress.tell("gbak: writing data for table CALLS");
        // Keeps the work going for several ticks of the 5 ms timer, so the new text is seen before
        // the run ends.
        QThread::msleep(100);
    });
    EXPECT_EQ(shown, QStringList({"Backing up the database…", "gbak: writing data for table CALLS"}));
}

} // namespace
