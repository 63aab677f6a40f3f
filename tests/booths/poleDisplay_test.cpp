/*
 * Checks the text worked out for a customer display and the bytes that reach its device. The first
 * test calls PoleLines directly with booths, an optional checkout and a second, and pins the
 * layout. The fixture's tests let a TPoleDisplay write to a plain file, which decodeCd5220 turns
 * back into lines and a count of resets. The language test takes its expected lines from
 * PoleLines, so it checks delivery and leaves the layout to the first test.
 */
#include "booths/poleDisplay.h"
#include "booths/poleLines.h"
#include "platform/ui/Translations.h"
#include "support/PoleScreen.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TBoothLive InUse(const char* ABooth, double AOwed)
{
    return {ABooth, 300, false, 0, {}, {}, std::nullopt, AOwed, std::nullopt, "\u20AC"};
}

// The last argument of CheckoutTotals, 0.1, is the cash step: calls of 3.12 come to 3.20 due, so
// 5.00 paid gives 1.80 change and a deposit of 10 gives 6.80 back. Without APaid the checkout is
// still open and its change stays 0.
TCheckoutLive Checkout(double ACalls, double ADeposit, std::optional<double> APaid)
{
    TCheckoutLive checkout;
    checkout.BoothNum = "booth01";
    checkout.Totals = CheckoutTotals(ACalls, {}, ADeposit, 0.1);
    checkout.Paid = APaid;
    checkout.Change = APaid ? ChangeFor(checkout.Totals, *APaid) : 0;
    checkout.Unit = "BGN";
    checkout.Done = APaid.has_value();
    return checkout;
}

// Twenty characters a line, the amount whole at the right end.
TEST(PoleLines, BoothsTakeTurnsTwoAPageAndACheckoutComesFirst)
{
    struct Case
    {
        const char* name;
        QList<TBoothLive> booths;
        std::optional<TCheckoutLive> checkout;
        // Picks the page: at five seconds a page, second 4 is on the first, 5 on the second, and
        // 10 is back on the first of two.
        int second;
        QStringList lines;
    };
    const QList<TBoothLive> three{InUse("booth01", 1.675), InUse("booth02", 12.5), InUse("booth03", 0)};
    const Case cases[] = {
        {"nothing in use", {}, std::nullopt, 0, {"", ""}},
        {"one booth", {InUse("booth01", 1.675)}, std::nullopt, 0, {"booth01       1.68 \u20AC", ""}},
        {"three booths, first page", three, std::nullopt, 4, {"booth01       1.68 \u20AC", "booth02      12.50 \u20AC"}},
        {"three booths, second page", three, std::nullopt, 5, {"booth03       0.00 \u20AC", ""}},
        {"three booths, round again", three, std::nullopt, 10, {"booth01       1.68 \u20AC", "booth02      12.50 \u20AC"}},
        {"a checkout before any booth", three, Checkout(3.12, 0, std::nullopt), 0, {"Amount due  3.20 BGN", ""}},
        {"the rest after a deposit", {}, Checkout(3.12, 2, std::nullopt), 0, {"Amount due  3.20 BGN", "To pay      1.20 BGN"}},
        {"a caption cut, not the amount", {}, Checkout(3.12, 10, std::nullopt), 0, {"Amount due  3.20 BGN", "Deposit bac 6.80 BGN"}},
        {"paid with change", {}, Checkout(3.12, 0, 5.0), 0, {"Paid        5.00 BGN", "Change      1.80 BGN"}},
        {"paid too little", {}, Checkout(3.12, 0, 3.0), 0, {"Paid        3.00 BGN", "Missing     0.20 BGN"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoleLines(c.booths, c.checkout, c.second, 20, 5), c.lines) << c.name;
}

class PoleDisplay : public ::testing::Test
{
protected:
    // The translation and the default locale are shared by the whole process, so both are put back
    // here or later tests would run in the last language tried.
    ~PoleDisplay() override
    {
        ui::Translations::installEnglish();
        QLocale::setDefault(locale);
    }

    // Returns the whole recording from its start; a file that can't be opened counts as nothing
    // written.
    QByteArray Recorded() const
    {
        QFile file(device);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const QLocale locale;   // the languages tried set their own
    QTemporaryDir folder;
    // Built from folder, which therefore has to be declared before it.
    QString device = folder.filePath("ttyUSB0");   // a recorder where the display's port would be
    QList<TBoothLive> booths{InUse("booth01", 1.675)};
};

// What the display shows is what the lines say, in the shop's language and its code
// page; it is initialised once, and written again only when a line changes.
TEST_F(PoleDisplay, ShowsTheLinesInTheShopsLanguageAndWritesOnlyChanges)
{
    for (const char* language : {"en", "bg"}) {
        ui::Translations::install(language);
        // Each language starts without a recording, so the single reset expected below can only
        // come from this round's display.
        QFile::remove(device);
        TPoleDisplay display(device, [this] { return booths; }, {});
        // From here the display writes only when the test makes it; the first lines were already
        // written by the constructor.
        display.Timer.stop();
        PoleScreen screen = decodeCd5220(Recorded());
        ASSERT_TRUE(screen.error.isEmpty()) << language << ": " << screen.error.toStdString();
        EXPECT_EQ(screen.resets, 1) << language;
        const QString booth = PoleLines(booths, std::nullopt, 0, 20, 5)[0];
        // The empty second line is sent as twenty spaces.
        EXPECT_EQ(screen.lines, QStringList({booth, QString(20, ' ')})) << language;
        EXPECT_TRUE(booth.endsWith("1" + QLocale().decimalPoint() + "68 \u20AC")) << booth.toStdString();

        const qsizetype written = Recorded().size();
        display.Refresh();
        EXPECT_EQ(Recorded().size(), written) << language << ": nothing changed, nothing written";

        // No Refresh follows: the call itself has to put the checkout on the display, ahead of the
        // booth in use.
        display.CheckoutChanged(Checkout(3.12, 0, 5.0));
        const QStringList paid = PoleLines({}, Checkout(3.12, 0, 5.0), 0, 20, 5);
        screen = decodeCd5220(Recorded());
        ASSERT_TRUE(screen.error.isEmpty()) << language << ": " << screen.error.toStdString();
        // The recording still holds the first write, so a count of 1 means the change was sent
        // without another reset.
        EXPECT_EQ(screen.resets, 1) << language;
        EXPECT_EQ(screen.lines, QStringList({paid[0].leftJustified(20), paid[1].leftJustified(20)})) << language;
        if (QString(language) == "bg")
            EXPECT_TRUE(screen.lines[0].contains(QRegularExpression("[\u0400-\u04FF]"))) << "in Cyrillic: " << screen.lines[0].toStdString();
    }
}

// A display unplugged is said once, not every second; plugged back in, it is written whole.
TEST_F(PoleDisplay, ADeviceThatTakesNoBytesIsToldOnceAndWrittenAgainWhenItIs)
{
    // The folder "usb" doesn't exist yet, so the device can't be opened.
    device = folder.filePath("usb/pole");
    QStringList told;
    TPoleDisplay display(device, [this] { return booths; }, [&told](const QString& AText) { told.append(AText); });
    display.Timer.stop();
    // Each sum changes the line, so every Refresh has something to write and fails anew, yet one
    // message is expected in all.
    for (double owed : {1.8, 1.9, 2.0}) {
        booths[0].Owed = owed;
        display.Refresh();
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QString("The pole display on \"%1\" shows nothing: ").arg(device))) << told[0].toStdString();

    ASSERT_TRUE(QDir(folder.path()).mkdir("usb"));
    // The sum is still the 2.00 of the last failed try. The line is written only because a failed
    // write doesn't count as shown.
    display.Refresh();
    const PoleScreen screen = decodeCd5220(Recorded());
    ASSERT_TRUE(screen.error.isEmpty()) << screen.error.toStdString();
    EXPECT_EQ(screen.resets, 1);
    EXPECT_EQ(screen.lines[0], "booth01       2.00 \u20AC");
    EXPECT_EQ(told.size(), 1);
}

} // namespace
