#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace ui {

// Keeps a window's position (and size) in the settings file, in a section named after
// the window's class: restored when the window is first shown, written when it closes
// and, failing that, when it is destroyed. A restored window is always whole on the
// screen (or inside the window that holds it), and a maximised one opens maximised.
class PropStorage : public QObject
{
    Q_OBJECT

public:
    enum class Keep { PositionAndSize, PositionOnly };

    PropStorage(QWidget* window, const QString& section, Keep keep = Keep::PositionAndSize);
    ~PropStorage() override;

    // The one settings file every position store uses.
    static void setIniFileName(const QString& path);
    static QString iniFileName();

    // A window with no place kept yet opens in this state (maximised, to take the work area).
    void setFirstState(Qt::WindowStates state) { firstState = state; }

    void restore();
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepWhole(const QRect& geometry);

    QWidget* window;
    QString section;
    Keep keep;
    Qt::WindowStates firstState = Qt::WindowNoState;
    bool restored = false;
    bool saved = false;
};

} // namespace ui
