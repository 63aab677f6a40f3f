#include "platform/ui/ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>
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

} // namespace
