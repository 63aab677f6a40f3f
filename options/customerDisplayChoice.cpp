/*
 * Lets this counter choose where its customer display appears and which device its pole display
 * uses, and keeps the choice in the settings file. Stored turns the file's texts into a setting
 * without touching a widget, so it needs no dialog; Load shows that setting, and Save writes the
 * widgets back. The mode takes three forms on the way: a word in the file, a TMode value, and an
 * int as the combo box's data.
 */
#include "options/customerDisplayChoice.h"

#include "platform/settings/IniFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

// Stored and Save share these names and words. Changing one leaves the values already in the
// counters' files unread.
const QString DisplayConfigSection = QStringLiteral("config");
const QString DisplayModeKey = QStringLiteral("customer_display");
const QString DisplayScreenKey = QStringLiteral("customer_display_screen");
const QString PoleDeviceKey = QStringLiteral("pole_display");
const QString DisplayWindowText = QStringLiteral("window");
const QString DisplayFullScreenText = QStringLiteral("full_screen");

} // namespace

TCustomerDisplayChoice::TCustomerDisplayChoice(QWidget* AParent) : QGroupBox(tr(" Customer display "), AParent)
{
    cbMode = new QComboBox(this);
    cbMode->addItem(tr("None"), int(TMode::Off));
    cbMode->addItem(tr("In a window"), int(TMode::Window));
    cbMode->addItem(tr("Full screen"), int(TMode::FullScreen));
    cbScreen = new QComboBox(this);
    cbScreen->addItem(tr("A screen beside the counter's"), QString());
    // The data is the bare name of the screen: the size in the caption changes with the
    // resolution, while the stored name has to go on matching.
    for (QScreen* screen : QGuiApplication::screens())
        cbScreen->addItem(QStringLiteral("%1 (%2 \u00D7 %3)").arg(screen->name()).arg(screen->size().width()).arg(screen->size().height()),
                          screen->name());
    connect(cbMode, &QComboBox::currentIndexChanged, this,
            [this] { cbScreen->setEnabled(cbMode->currentData().toInt() != int(TMode::Off)); });

    auto* grid = new QGridLayout(this);
    auto* show = new QLabel(tr("Sh&ow:"), this);
    show->setBuddy(cbMode);
    auto* on = new QLabel(tr("on &screen:"), this);
    on->setBuddy(cbScreen);
    grid->addWidget(show, 0, 0);
    grid->addWidget(cbMode, 0, 1);
    grid->addWidget(on, 0, 2);
    grid->addWidget(cbScreen, 0, 3);
    edPoleDevice = new QLineEdit(this);
    edPoleDevice->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    auto* pole = new QLabel(tr("&Pole display (CD5220) on device:"), this);
    pole->setBuddy(edPoleDevice);
    grid->addWidget(pole, 1, 0, 1, 2);
    grid->addWidget(edPoleDevice, 1, 2, 1, 2);
    grid->setColumnStretch(4, 1);
}

TCustomerDisplayChoice::TSetting TCustomerDisplayChoice::Stored(const QString& AIniFile)
{
    const settings::IniFile ini(AIniFile);
    const QString mode = ini.readString(DisplayConfigSection, DisplayModeKey);
    TSetting setting;
    // The comparison is exact, so any other text, "Window" with a capital included, gives Off.
    setting.Mode = mode == DisplayWindowText ? TMode::Window : mode == DisplayFullScreenText ? TMode::FullScreen : TMode::Off;
    setting.Screen = ini.readString(DisplayConfigSection, DisplayScreenKey);
    setting.PoleDevice = ini.readString(DisplayConfigSection, PoleDeviceKey).trimmed();
    return setting;
}

void TCustomerDisplayChoice::Load(const QString& AIniFile)
{
    const TSetting setting = Stored(AIniFile);
    // findData returns -1 when nothing matches; the floor of 0 then selects the first entry, None.
    cbMode->setCurrentIndex(std::max(0, cbMode->findData(int(setting.Mode))));
    // A screen not plugged in now keeps its name, so the display finds it when it is back.
    if (cbScreen->findData(setting.Screen) < 0)
        cbScreen->addItem(setting.Screen, setting.Screen);
    cbScreen->setCurrentIndex(cbScreen->findData(setting.Screen));
    // Set here as well, because currentIndexChanged is not emitted when the loaded mode is the one
    // already selected.
    cbScreen->setEnabled(setting.Mode != TMode::Off);
    edPoleDevice->setText(setting.PoleDevice);
}

void TCustomerDisplayChoice::Save(const QString& AIniFile) const
{
    const auto mode = TMode(cbMode->currentData().toInt());
    // Off is written as an empty text, which Stored reads back as Off because it is neither of the
    // two words.
    settings::IniFile(AIniFile).writeStrings(
        DisplayConfigSection, {{DisplayModeKey, mode == TMode::Window ? DisplayWindowText : mode == TMode::FullScreen ? DisplayFullScreenText : QString()},
                        {DisplayScreenKey, cbScreen->currentData().toString()},
                        {PoleDeviceKey, edPoleDevice->text().trimmed()}});
}
