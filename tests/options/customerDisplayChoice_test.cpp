// Where this counter shows the customer display, and its pole display's device, are kept in
// its settings file; a screen not plugged in keeps its name until another is chosen.
#include "options/customerDisplayChoice.h"
#include "platform/settings/IniFile.h"
#include "tests/options/OptionsFixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace {

using CustomerDisplayChoiceTest = OptionsTest;
using TMode = TCustomerDisplayChoice::TMode;

// Saves a full-screen choice, then changes the file between two openings and saves again
// untouched. The second half shows that an opening reads the file afresh and that OK writes back
// what it read.
TEST_F(CustomerDisplayChoiceTest, TheChoiceIsKeptInTheSettingsFileWithItsScreen)
{
    // Taken from the running platform, so the test does not depend on one machine's screen name.
    const QString screen = QGuiApplication::primaryScreen()->name();
    Start();
    Open([&screen](TfOptions& d) {
        TCustomerDisplayChoice& choice = *d.gbCustomerDisplay;
        EXPECT_EQ(choice.cbMode->currentData().toInt(), int(TMode::Off)) << "none in a new shop";
        // The screen list is usable only once a mode that needs it is chosen, as the switch to
        // full screen shows below.
        EXPECT_FALSE(choice.cbScreen->isEnabled());
        choice.cbMode->setCurrentIndex(choice.cbMode->findData(int(TMode::FullScreen)));
        EXPECT_TRUE(choice.cbScreen->isEnabled());
        choice.cbScreen->setCurrentIndex(choice.cbScreen->findData(screen));
        EXPECT_EQ(choice.edPoleDevice->text(), "") << "no pole display in a new shop";
        // The surrounding spaces are dropped on saving; the file check below expects the bare
        // device path.
        choice.edPoleDevice->setText(" /dev/ttyUSB0 ");
        return Ok(d);
    });
    EXPECT_TRUE(SettingsFile().contains("customer_display=full_screen\n")) << SettingsFile().toStdString();
    EXPECT_TRUE(SettingsFile().contains("pole_display=/dev/ttyUSB0\n")) << SettingsFile().toStdString();
    TCustomerDisplayChoice::TSetting stored = TCustomerDisplayChoice::Stored(shop.file(".ini"));
    EXPECT_EQ(stored.Mode, TMode::FullScreen);
    EXPECT_EQ(stored.Screen, screen);

    settings::IniFile(shop.file(".ini")).writeStrings("config", {{"customer_display", "window"},
                                                                 {"customer_display_screen", "HDMI-2"}});
    Open([](TfOptions& d) {
        TCustomerDisplayChoice& choice = *d.gbCustomerDisplay;
        EXPECT_EQ(choice.cbMode->currentData().toInt(), int(TMode::Window));
        // The stored name has to be added to the list as an entry, or the OK below would lose it.
        EXPECT_EQ(choice.cbScreen->currentData().toString(), "HDMI-2") << "a screen not plugged in now";
        EXPECT_EQ(choice.edPoleDevice->text(), "/dev/ttyUSB0");
        return Ok(d);
    });
    stored = TCustomerDisplayChoice::Stored(shop.file(".ini"));
    EXPECT_EQ(stored.Mode, TMode::Window);
    EXPECT_EQ(stored.Screen, "HDMI-2");
    // The rewrite of the file left this key alone, so it has survived both saves.
    EXPECT_EQ(stored.PoleDevice, "/dev/ttyUSB0");
}

} // namespace
