#pragma once

#include <QGroupBox>
#include <QList>
#include <QPair>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;
class TOptionsContainer;

namespace ui {
class MoneyEdit;
}

// The counter's part of the options dialog: prepaid booths and their auto-stop, the
// checkout with its rounding step and the largest discount it gives, the extra items, and
// the booths window at sign-in.
class TCounterOptions : public QGroupBox
{
    Q_OBJECT
public:
    explicit TCounterOptions(QWidget* AParent);

    void Load(const TOptionsContainer& AOptions);
    // Says what is wrong, naming the setting, and puts the focus on it; true when all is well.
    bool Check();
    // The settings as CONFIG keys and texts, written all together.
    QList<QPair<QString, QString>> Values() const;
    void Apply(TOptionsContainer& AOptions) const;

    QCheckBox* cbPrepaidBooths = nullptr;
    QCheckBox* cbPrepaidAutoStop = nullptr;
    QCheckBox* cbCheckout = nullptr;
    QComboBox* cbRoundingStep = nullptr;
    ui::MoneyEdit* edDiscountLimit = nullptr;   // per cent of the calls and extras; 0: none
    QCheckBox* cbBoothsAtSignIn = nullptr;
    QCheckBox* cbStopFlaggedCalls = nullptr;
    QPushButton* btnExtraItems = nullptr;

signals:
    void ExtraItemsClicked();

private:
    double RoundingStep() const;
    double DiscountLimit() const;
};
