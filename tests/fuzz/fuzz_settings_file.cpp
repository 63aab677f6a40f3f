// The settings file reader over any file contents: shops edit the file by hand, and an
// older installation wrote it in Windows-1251.
#include "FuzzInput.h"

#include "platform/settings/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dialnook.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const settings::IniFile ini(path);
    for (const QString& section : {QStringLiteral("config"), QStringLiteral("invoice")}) {
        for (const QString& key : ini.keys(section)) {
            ini.readString(section, key);
            ini.readInteger(section, key, 0);
            ini.readBool(section, key, false);
        }
    }
    return 0;
}
