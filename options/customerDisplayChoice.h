#pragma once

#include <QGroupBox>
#include <QString>

class QComboBox;
class QLineEdit;

// Where this counter shows the customer display: nowhere, in a window, or full screen on
// a screen of its own; and the device file of a two-line pole display, if it has one.
// Kept in the settings file, as each counter PC has its own screens and ports.
class TCustomerDisplayChoice : public QGroupBox
{
    Q_OBJECT
public:
    enum class TMode { Off, Window, FullScreen };
    struct TSetting
    {
        TMode Mode = TMode::Off;
        QString Screen;   // the screen's name; empty for the first one beside the counter's
        QString PoleDevice;   // "/dev/ttyUSB0"; empty for none
    };

    explicit TCustomerDisplayChoice(QWidget* AParent);
    static TSetting Stored(const QString& AIniFile);
    void Load(const QString& AIniFile);
    void Save(const QString& AIniFile) const;

    QComboBox* cbMode = nullptr;
    QComboBox* cbScreen = nullptr;
    QLineEdit* edPoleDevice = nullptr;
};
