#include "platform/ui/ProgressWindow.h"

#include <QApplication>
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
    void SetUp() override { ui::ProgressWindow::setDelay(0); }
    void TearDown() override { ui::ProgressWindow::setDelay(500); }
};

TEST_F(ProgressWindowTest, WorkOnTheWorkerLeavesTimersRunningAndItsFailureReachesTheCaller)
{
    ui::ProgressWindow progress("Changing all rates of Standard…", false);
    EXPECT_TRUE(progress.btnCancel->isHidden()) << "a commit half-way cannot be stopped";
    int ticks = 0;
    bool shown = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        shown = shown || progress.isVisible();
    });
    timer.start(10);
    std::atomic<bool> onWorker{false};
    progress.run([&] {
        onWorker = QThread::currentThread() != QApplication::instance()->thread();
        QThread::msleep(200);
    });
    EXPECT_TRUE(onWorker);
    EXPECT_GT(ticks, 3) << "the window's thread went on";
    EXPECT_TRUE(shown);
    EXPECT_FALSE(progress.isVisible()) << "gone once the work ended";
    EXPECT_THROW(progress.run([] { throw std::runtime_error("refused"); }), std::runtime_error);
}

TEST_F(ProgressWindowTest, StepsStopOnceCancelIsPressed)
{
    ui::ProgressWindow progress("Exporting…", true);
    int steps = 0;
    while (progress.step(steps, 1000) && steps < 1000) {
        ++steps;
        QThread::msleep(1);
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
    ui::ProgressWindow progress("Reading the Days summary…", true);
    std::atomic<bool> stop{false};
    QObject::connect(&progress, &ui::ProgressWindow::cancelRequested, [&] { stop = true; });
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!progress.isVisible())
            return;
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        QTest::mouseClick(progress.btnCancel, Qt::LeftButton);
    });
    user.start(20);
    progress.run([&] {
        for (int waited = 0; waited < 5000 && !stop; waited += 5)
            QThread::msleep(5);
    });
    EXPECT_TRUE(stop) << "Cancel reached the work";
    EXPECT_TRUE(progress.cancelled());
    EXPECT_EQ(clickedElsewhere, 0);
}

TEST_F(ProgressWindowTest, TheWorkTellsWhatItDoesNow)
{
    ui::ProgressWindow progress("Backing up the database…", false);
    QStringList shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (shown.isEmpty() || shown.back() != progress.lbText->text())
            shown << progress.lbText->text();
    });
    watch.start(5);
    progress.run([&] {
        QThread::msleep(50);
        progress.tell("gbak: writing data for table CALLS");
        QThread::msleep(100);
    });
    EXPECT_EQ(shown, QStringList({"Backing up the database…", "gbak: writing data for table CALLS"}));
}

} // namespace
