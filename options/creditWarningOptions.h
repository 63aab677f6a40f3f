#pragma once

#include <QGroupBox>
#include <QList>
#include <QPair>
#include <QString>

class TOptionsContainer;

namespace ui {
class MoneyEdit;
}

// The account's part that watches the provider's credit: the amount in euro at which the
// booths window warns once (0: never).
class TCreditWarningOptions : public QGroupBox
{
    Q_OBJECT
public:
    explicit TCreditWarningOptions(QWidget* AParent);

    void Load(const TOptionsContainer& AOptions);
    // Says what is wrong and puts the focus on the field; true when all is well.
    bool Check();
    QList<QPair<QString, QString>> Values() const;
    void Apply(TOptionsContainer& AOptions) const;

    ui::MoneyEdit* edCreditWarning = nullptr;

private:
    double Threshold() const;
};
