/*
 * Tests the helpers that the program's windows share: time zone, placement on the screen,
 * accessible names, message boxes, the guard around handlers, notifications between windows and
 * stored window positions. Where a box is expected, a MessageRecorder collects its kind, text and
 * details, so they can be compared with nobody there to answer. Some helpers keep state for the
 * whole process, such as the TZ variable and PropStorage's file name, so the tests that set it
 * also undo it.
 */
#include "platform/db/DatabaseError.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/AccessibleNames.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/PlainFailure.h"
#include "platform/ui/PropStorage.h"
#include "platform/ui/ScreenFit.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Pinning the time zone changes how often the C library reads it, never what a local time
// means; a TZ the user chose is left alone.
TEST(LocalTimeZone, IsPinnedOnlyWhenUnsetAndKeepsLocalTimes)
{
    const QByteArray saved = qgetenv("TZ");
    // qgetenv returns the same empty array for a variable that is unset and one that is empty;
    // this flag lets the end of the test restore the right one.
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    // One time in summer and one in winter, so that a zone with daylight saving is checked at both
    // of its offsets.
    const QDateTime summer(QDate(2024, 7, 1), QTime(14, 0)), winter(QDate(2024, 1, 15), QTime(9, 30));
    qunsetenv("TZ");
    // Taken with TZ unset and before the pinning, as the values that the same local times must
    // still give afterwards.
    const qint64 summerBefore = summer.toMSecsSinceEpoch(), winterBefore = winter.toMSecsSinceEpoch();

    ui::pinLocalTimeZone();
    // The zone file is named only where it exists; elsewhere the variable stays unset, which reads
    // as empty.
    EXPECT_EQ(qgetenv("TZ"), QFile::exists("/etc/localtime") ? QByteArray(":/etc/localtime") : QByteArray());
    EXPECT_EQ(summer.toMSecsSinceEpoch(), summerBefore);
    EXPECT_EQ(winter.toMSecsSinceEpoch(), winterBefore);
    for (const QByteArray& chosen : {QByteArray("Asia/Tbilisi"), QByteArray("")}) {
        qputenv("TZ", chosen);
        ui::pinLocalTimeZone();
        EXPECT_EQ(qgetenv("TZ"), chosen);
    }

    if (wasSet)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
}

TEST(ScreenFit, PlacesAWindowWholeOnTheWorkArea)
{
    struct Case { const char* name; QRect window; QRect workArea; QRect placed; };
    // Rectangles are left, top, width and height. A size is cut only when it exceeds the work
    // area, then the window is moved just far enough to fit. A width of 2000 becomes 1920 and its
    // left edge goes from 300 to 0. The window from the larger screen keeps 800 by 600 and moves
    // to 1366 - 800 = 566 and 728 - 600 = 128.
    const Case cases[] = {
        {"fits", {100, 50, 838, 594}, {0, 0, 1920, 1040}, {100, 50, 838, 594}},
        {"too wide", {300, 50, 2000, 594}, {0, 0, 1920, 1040}, {0, 50, 1920, 594}},
        {"too high", {100, 400, 838, 1200}, {0, 0, 1920, 1040}, {100, 0, 838, 1040}},
        {"saved on a larger screen", {1900, 900, 800, 600}, {0, 0, 1366, 728}, {566, 128, 800, 600}},
        {"left of and above the work area", {-500, -40, 300, 200}, {50, 30, 1000, 700}, {50, 30, 300, 200}},
        {"both, offset work area", {0, 0, 3000, 3000}, {50, 30, 1000, 700}, {50, 30, 1000, 700}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::placeOnWorkArea(c.window, c.workArea), c.placed) << c.name;
}

// A screen reader reads a field by its caption, and a figure by its value with the
// caption after it, also once the figure has changed.
TEST(AccessibleNames, FieldsTakeTheirCaptionAndFiguresKeepTheirValue)
{
    QWidget window;
    auto* form = new QFormLayout(&window);
    auto* due = new QLabel(QStringLiteral("12.50 EUR"));
    auto* paid = new QLineEdit;
    form->addRow(QStringLiteral("Total &due:"), due);
    form->addRow(QStringLiteral("Amount &paid:"), paid);
    ui::nameControlsByLabels(&window);
    // Changed after the names were given, so a name copied from the old text would show up below
    // as 12.50 EUR.
    due->setText(QStringLiteral("13.00 EUR"));
    // Asks the accessibility interface, which is where a screen reader gets its texts.
    const auto read = [](QWidget* widget, QAccessible::Text what) {
        return QAccessible::queryAccessibleInterface(widget)->text(what);
    };
    // The field's name is its caption without the mnemonic's ampersand and the colon.
    EXPECT_EQ(read(paid, QAccessible::Name), "Amount paid");
    EXPECT_EQ(read(due, QAccessible::Name), "13.00 EUR");
    // The figure's name is taken by its value, so its caption goes into the description.
    EXPECT_EQ(read(due, QAccessible::Description), "Total due");
}

TEST(MessageBoxes, ApplicationErrorAppendsFullStopAfterLettersOnly)
{
    struct Case { const char* message; const char* shown; };
    // A digit at the end is treated like a letter: "value 7" gets a full stop. "Done.", "Really!"
    // and "x)" end in other characters and stay as they are.
    const Case cases[] = {
        {"Busy", "Busy."}, {"Done.", "Done."}, {"Really!", "Really!"}, {"", ""}, {"value 7", "value 7."}, {"x)", "x)"},
    };
    ui::MessageRecorder recorder;
    for (const auto& c : cases)
        ui::MessageBoxes::applicationError(c.message);
    // Stops the test when the numbers differ, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(recorder.boxes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The text opens with the general sentence; the message itself is found in the details.
        EXPECT_TRUE(recorder.boxes[i].text.startsWith("The command could not be finished.")) << cases[i].message;
        EXPECT_EQ(recorder.boxes[i].details, cases[i].shown) << cases[i].message;
        EXPECT_EQ(recorder.boxes[i].kind, ui::MessageBoxes::Kind::Error);
    }
}

// Whatever a handler let through, the box leads with a sentence a shop assistant can act
// on; the failure's own text is kept for support.
TEST(Guarded, EveryFailureLeadsWithAPlainSentenceAndKeepsItsTextInTheDetails)
{
    struct Case { const char* name; std::function<void()> work; const char* text; const char* details; };
    // A PlainFailure brings its own sentence and its details are shown unchanged. For the other
    // two the sentence depends on the exception's type, and the details get a full stop where one
    // is missing: the database's message gains one, while "Busy." already has it.
    const Case cases[] = {
        {"a failure that says it plainly",
         [] { throw ui::PlainFailure("The rate was not saved.", "lock conflict"); },
         "The rate was not saved.", "lock conflict"},
        {"the database's refusal",
         [] { throw db::DatabaseError("lock conflict on no wait transaction"); },
         "The database did not carry out the command, so it was not finished. Check that the database server is"
         " running, then try again.",
         "lock conflict on no wait transaction."},
        {"anything else",
         [] { throw std::runtime_error("XMLRPC.Transfer: Busy."); },
         "The command could not be finished. Try it again; if it fails again, tell the shop's support what the"
         " details say.",
         "XMLRPC.Transfer: Busy."},
    };
    ui::MessageRecorder recorder;
    for (const auto& c : cases) {
        // The recorder lives through the whole loop, so without this the second case would find
        // two boxes.
        recorder.boxes.clear();
        // The exception does not leave guarded(); false tells the caller that the work failed.
        EXPECT_FALSE(ui::guarded(c.work)) << c.name;
        ASSERT_EQ(recorder.boxes.size(), 1) << c.name;
        EXPECT_EQ(recorder.boxes[0].kind, ui::MessageBoxes::Kind::Error) << c.name;
        EXPECT_EQ(recorder.boxes[0].text, c.text) << c.name;
        EXPECT_EQ(recorder.boxes[0].details, c.details) << c.name;
    }
}

// Records the notifications it receives, with the window's name, into a shared log.
class Listener : public QWidget
{
public:
    // A listener registers itself when it is constructed, so the order of construction is the
    // order in which the test below expects the windows to be served.
    Listener(const QString& name, QStringList& log) : name(name), log(log) { ui::WindowRegistry::add(this); }
    bool event(QEvent* event) override
    {
        // The cast below is valid only after this check of the event's type; other events go on to
        // QWidget.
        if (event->type() == ui::MessageEvent::eventType()) {
            const auto* message = static_cast<ui::MessageEvent*>(event);
            log.append(QStringLiteral("%1:%2:%3").arg(name).arg(message->message()).arg(message->wParam()));
            return true;
        }
        return QWidget::event(event);
    }
    QString name;
    // A reference to the test's list, which must outlive the listener; the test declares the list
    // first for that reason.
    QStringList& log;
};

TEST(WindowRegistry, PostsToEveryOtherWindowInOrderVisibleOrHidden)
{
    QStringList log;
    auto main = std::make_unique<Listener>("main", log);
    auto hidden = std::make_unique<Listener>("hidden", log);
    auto shown = std::make_unique<Listener>("shown", log);
    // Just this one is shown; "hidden" must get its messages all the same.
    shown->show();
    ui::WindowRegistry::postToOthers(main.get(), 1025, 100);
    ui::WindowRegistry::postToOthers(main.get(), 1026, 0);
    EXPECT_TRUE(log.isEmpty()) << "posted, not sent";
    // Delivers the posted events. Up to here the log is empty, since posting only queues them.
    QApplication::processEvents();
    // The first message reaches both windows before the second, and the sender is not among the
    // receivers.
    EXPECT_EQ(log, QStringList({"hidden:1025:100", "shown:1025:100", "hidden:1026:0", "shown:1026:0"}));
}

TEST(PropStorage, RestoresWhatItWroteAndSkipsWithoutStoredPosition)
{
    QTemporaryDir dir;
    // The file name is static and shared by the storages, so it is set before the first one is
    // made.
    ui::PropStorage::setIniFileName(dir.filePath("dialnook.ini"));
    {
        QWidget window;
        window.setGeometry(10, 20, 300, 200);
        // Declared after the window, so it is destroyed before the window it refers to.
        ui::PropStorage storage(&window, "TfTest");
        window.show();
        EXPECT_EQ(window.geometry().size(), QSize(300, 200)) << "nothing stored yet";
        window.setGeometry(40, 60, 320, 240);
        // Closing is what writes the geometry; the checks after this block read it back from the
        // file.
        window.close();
    }
    settings::IniFile ini(dir.filePath("dialnook.ini"));
    EXPECT_EQ(ini.readInteger("TfTest", "<P>.Width", 0), 320);
    EXPECT_TRUE(ini.hasKey("TfTest", "<P>.PixelsPerInch"));
    // A new window under the same section name gets the stored size when it is shown, though it
    // was never given one here.
    QWidget again;
    ui::PropStorage storage(&again, "TfTest");
    again.show();
    EXPECT_EQ(again.geometry().size(), QSize(320, 240));
    // The temporary folder goes when the test ends, so the name must not point into it any longer.
    ui::PropStorage::setIniFileName(QString());
}

// A position saved on another screen, or a size larger than this one, opens whole: on the
// screen, under its title bar, and a window inside another inside that one's area.
TEST(PropStorage, AWindowSavedOffTheScreenOpensWholeOnIt)
{
    QTemporaryDir dir;
    ui::PropStorage::setIniFileName(dir.filePath("dialnook.ini"));
    {
        settings::IniFile ini(dir.filePath("dialnook.ini"));
        // Wrong in three ways: too far right, above the screen and, at 9000, wider than the
        // screen. Only the height of 300 can stay.
        ini.writeStrings("TfAway", {{"<P>.Left", "5000"}, {"<P>.Top", "-3000"}, {"<P>.Width", "9000"},
                                    {"<P>.Height", "300"}});
        ini.writeStrings("TfChild", {{"<P>.Left", "350"}, {"<P>.Top", "250"}, {"<P>.Width", "200"},
                                     {"<P>.Height", "100"}});
        ini.writeStrings("TfBig", {{"<P>.Left", "10"}, {"<P>.Top", "10"}, {"<P>.Width", "300"},
                                   {"<P>.Height", "200"}, {"<P>.Maximized", "1"}});
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget away;
    ui::PropStorage awayStorage(&away, "TfAway");
    away.show();
    EXPECT_TRUE(screen.contains(away.geometry())) << away.geometry().x() << "," << away.geometry().y();
    // The stored width is cut to the screen's, not replaced by some default.
    EXPECT_EQ(away.geometry().width(), screen.width());
    // The geometry leaves out the frame, so a top equal to the screen's would push the title bar
    // off it.
    EXPECT_GT(away.geometry().top(), screen.top()) << "the title bar stays on the screen";

    QWidget parent;
    parent.resize(400, 300);
    auto* child = new QWidget(&parent);
    ui::PropStorage childStorage(child, "TfChild");
    parent.show();
    child->show();
    // The parent measures 400 by 300. The stored left of 350 plus a width of 200 goes past 400, so
    // left becomes 200; the top of 250 plus a height of 100 goes past 300, so top becomes 200. The
    // size fits and is kept.
    EXPECT_EQ(child->geometry(), QRect(200, 200, 200, 100));

    QWidget big;
    ui::PropStorage bigStorage(&big, "TfBig");
    big.show();
    EXPECT_TRUE(big.isMaximized());
    big.close();
    // The file held 1 from the start, so this checks that closing the maximized window does not
    // lose the mark.
    EXPECT_EQ(settings::IniFile(dir.filePath("dialnook.ini")).readInteger("TfBig", "<P>.Maximized", 0), 1);
    ui::PropStorage::setIniFileName(QString());
}

// A settings file that cannot be read or written is reported, and the window opens and
// closes all the same.
TEST(PropStorage, ReportsASettingsFileItCannotReadOrWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dialnook.ini");
    // A folder at the settings file's path makes both reading and writing fail, whatever rights
    // the user running the tests has.
    ASSERT_TRUE(QDir().mkpath(path));
    ui::PropStorage::setIniFileName(path);
    ui::MessageRecorder boxes;
    {
        QWidget window;
        ui::PropStorage storage(&window, "TfTest");
        window.show();
        EXPECT_TRUE(window.isVisible());
        // The failed read has been reported by the time the window is shown, and it did not keep
        // the window from opening.
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
        EXPECT_EQ(boxes.boxes[0].text, "The settings file could not be read, so the window opens at its usual place.");
        EXPECT_TRUE(boxes.boxes[0].details.contains(path)) << boxes.boxes[0].details.toStdString();
        // The failed write adds the second box, and close() still succeeds, so a broken settings
        // file cannot hold a window open.
        EXPECT_TRUE(window.close());
        EXPECT_FALSE(window.isVisible());
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_TRUE(boxes.boxes[1].text.startsWith("The window's place could not be kept in the settings file"))
            << boxes.boxes[1].text.toStdString();
        EXPECT_TRUE(boxes.boxes[1].details.startsWith("Cannot write the settings file " + path))
            << boxes.boxes[1].details.toStdString();
    }
    // The storage and the window are destroyed at the end of the block; another attempt to write
    // there would have added a third box.
    EXPECT_EQ(boxes.boxes.size(), 2) << "written once, reported once";
    ui::PropStorage::setIniFileName(QString());
}

} // namespace
