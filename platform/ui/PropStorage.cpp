#include "platform/ui/PropStorage.h"

#include "platform/settings/IniFile.h"
#include "platform/ui/MessageBoxes.h"

#include <QEvent>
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
    if (storageFile().isEmpty())
        return;
    const settings::IniFile ini(storageFile());
    if (!ini.readError().isEmpty())
        MessageBoxes::applicationError(ini.readError());
    if (!ini.hasKey(section, QStringLiteral("<P>.Left")) || !ini.hasKey(section, QStringLiteral("<P>.Top")))
        return;
    QRect geometry = window->geometry();
    geometry.moveTo(ini.readInteger(section, QStringLiteral("<P>.Left"), geometry.left()),
                    ini.readInteger(section, QStringLiteral("<P>.Top"), geometry.top()));
    if (keep == Keep::PositionAndSize) {
        geometry.setWidth(qMax(1, ini.readInteger(section, QStringLiteral("<P>.Width"), geometry.width())));
        geometry.setHeight(qMax(1, ini.readInteger(section, QStringLiteral("<P>.Height"), geometry.height())));
    }
    window->setGeometry(geometry);
}

void PropStorage::save()
{
    saved = true;
    if (storageFile().isEmpty())
        return;
    try {
        settings::IniFile ini(storageFile());
        const QRect geometry = window->geometry();
        auto number = [](int value) { return QString::number(value); };
        if (keep == Keep::PositionAndSize)
            ini.writeStrings(section, {{QStringLiteral("<P>.Height"), number(geometry.height())},
                                       {QStringLiteral("<P>.Left"), number(geometry.left())},
                                       {QStringLiteral("<P>.PixelsPerInch"), number(window->logicalDpiY())},
                                       {QStringLiteral("<P>.Top"), number(geometry.top())},
                                       {QStringLiteral("<P>.Width"), number(geometry.width())}});
        else
            ini.writeStrings(section, {{QStringLiteral("<P>.Left"), number(geometry.left())},
                                       {QStringLiteral("<P>.Top"), number(geometry.top())}});
    } catch (const std::exception& failure) {
        // The window closes all the same; it only loses its remembered place.
        MessageBoxes::applicationError(QString::fromUtf8(failure.what()));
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
