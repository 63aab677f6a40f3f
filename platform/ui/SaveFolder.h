#pragma once

#include <QString>

namespace ui {

// The folder a save dialog opens in: the one a file was last saved in, kept in the
// settings file beside the windows' places, else the user's documents folder. The
// program's own folder is never offered: its files are the shop's.
QString saveFolder();
// Remembers the folder of a file just saved, for the next save dialog.
void keepSaveFolder(const QString& savedFile);

} // namespace ui
