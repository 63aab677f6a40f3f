#include "platform/ui/PropStorage.h"

#include "platform/settings/IniFile.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ScreenFit.h"

#include <QEvent>
#include <QStyle>
#include <QWidget>

namespace ui {

namespace {

QString& storageFile()
{
    static QString path;
    return path;
}

} // namespace

PropStorage::PropStorage(QWidget* target, const QString& sectionName, Keep what)
    : QObject(target), window(target), section(sectionName), keep(what)
{
    window->installEventFilter(this);
}

PropStorage::~PropStorage()
{
    // Destroyed with the window: its geometry is still readable here.
    if (!saved)
        save();
}

void PropStorage::setIniFileName(const QString& path)
{
    storageFile() = path;
}

QString PropStorage::iniFileName()
{
    return storageFile();
}

void PropStorage::restore()
{
    restored = true;
    if (storageFile().isEmpty()) {
        keepWhole(window->geometry());
        return;
    }
    const settings::IniFile ini(storageFile());
    if (!ini.readError().isEmpty())
        MessageBoxes::error(tr("The settings file could not be read, so the window opens at its usual place."),
                            ini.readError());
    if (!ini.hasKey(section, QStringLiteral("<P>.Left")) || !ini.hasKey(section, QStringLiteral("<P>.Top"))) {
        keepWhole(window->geometry());
        if (firstState != Qt::WindowNoState)
            window->setWindowState(window->windowState() | firstState);
        return;
    }
    QRect geometry = window->geometry();
    geometry.moveTo(ini.readInteger(section, QStringLiteral("<P>.Left"), geometry.left()),
                    ini.readInteger(section, QStringLiteral("<P>.Top"), geometry.top()));
    if (keep == Keep::PositionAndSize) {
        geometry.setWidth(qMax(1, ini.readInteger(section, QStringLiteral("<P>.Width"), geometry.width())));
        geometry.setHeight(qMax(1, ini.readInteger(section, QStringLiteral("<P>.Height"), geometry.height())));
    }
    keepWhole(geometry);
    if (ini.readInteger(section, QStringLiteral("<P>.Maximized"), 0) == 1)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

// A window saved on a screen that is gone, or larger than the screen it opens on, comes
// back whole: on the screen that holds most of it (else the primary), its size capped to
// the work area. A window inside another stays inside that one's area.
void PropStorage::keepWhole(const QRect& geometry)
{
    QRect area;
    if (window->isWindow()) {
        area = workAreaFor(geometry);
        // The frame's title bar sits above the geometry and must stay reachable.
        area.setTop(area.top() + window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    } else if (window->parentWidget()) {
        area = window->parentWidget()->rect();
    }
    window->setGeometry(area.isEmpty() ? geometry : placeOnWorkArea(geometry, area));
}

void PropStorage::save()
{
    saved = true;
    if (storageFile().isEmpty())
        return;
    try {
        settings::IniFile ini(storageFile());
        // A maximised window keeps the place it returns to when restored.
        const bool maximized = window->isMaximized();
        const QRect geometry = maximized ? window->normalGeometry() : window->geometry();
        auto number = [](int value) { return QString::number(value); };
        if (keep == Keep::PositionAndSize)
            ini.writeStrings(section, {{QStringLiteral("<P>.Height"), number(geometry.height())},
                                       {QStringLiteral("<P>.Left"), number(geometry.left())},
                                       {QStringLiteral("<P>.Maximized"), number(maximized ? 1 : 0)},
                                       {QStringLiteral("<P>.PixelsPerInch"), number(window->logicalDpiY())},
                                       {QStringLiteral("<P>.Top"), number(geometry.top())},
                                       {QStringLiteral("<P>.Width"), number(geometry.width())}});
        else
            ini.writeStrings(section, {{QStringLiteral("<P>.Left"), number(geometry.left())},
                                       {QStringLiteral("<P>.Top"), number(geometry.top())}});
    } catch (const std::exception& failure) {
        // The window closes all the same; it only loses its remembered place.
        MessageBoxes::error(tr("The window's place could not be kept in the settings file; it opens at its usual"
                               " place next time. Check that the shop's folder can be written."),
                            QString::fromUtf8(failure.what()));
    }
}

bool PropStorage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window) {
        if (event->type() == QEvent::Show && !restored)
            restore();
        else if (event->type() == QEvent::Close)
            save();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
