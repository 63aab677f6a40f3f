/*
 * Chooses the folder a save dialog starts in and remembers it between runs. keepSaveFolder()
 * writes the same section and key that saveFolder() reads, in the file PropStorage names; while
 * that name is empty, nothing is kept.
 */
#include "platform/ui/SaveFolder.h"

#include "platform/settings/IniFile.h"
#include "platform/ui/PropStorage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <exception>

namespace ui {

namespace {

const QString Section = QStringLiteral("SaveDialogs");
const QString Key = QStringLiteral("Folder");

} // namespace

QString saveFolder()
{
    const QString file = PropStorage::iniFileName();
    const QString kept = file.isEmpty() ? QString() : settings::IniFile(file).readString(Section, Key);
    // The kept folder may since have been deleted or unmounted, so it is checked at each call.
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void keepSaveFolder(const QString& savedFile)
{
    const QString file = PropStorage::iniFileName();
    if (file.isEmpty())
        return;
    try {
        settings::IniFile ini(file);
        ini.writeStrings(Section, {{Key, QFileInfo(savedFile).absolutePath()}});
    } catch (const std::exception&) {
        // Only the next dialog's starting folder is lost.
    }
}

} // namespace ui
