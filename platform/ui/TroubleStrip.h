#pragma once

#include <QFrame>

class QLabel;

namespace ui {

// A coloured line across a window saying what goes wrong for now, in place of a box at
// every attempt: shown by the first failure, updated by the next ones, gone when the work
// succeeds again. The technical text is its tool tip.
class TroubleStrip : public QFrame
{
    Q_OBJECT
public:
    explicit TroubleStrip(QWidget* parent = nullptr);

    void showTrouble(const QString& text, const QString& details);
    void clear();

    QString text() const;
    QString details() const;

private:
    QLabel* lbText;
};

} // namespace ui
