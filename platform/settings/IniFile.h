#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace settings {

// A Windows-style settings file: sections, key=value lines, keys without regard to case,
// no escaping and no list splitting. The file is UTF-8; a value that is not valid UTF-8
// (written by an older installation) is read as Windows-1251. Every write reaches the
// disk at once, replacing the file atomically, as shops edit it by hand between runs.
class IniFile
{
public:
    explicit IniFile(const QString& path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    QString path() const;

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // A decimal integer; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // "1" and "0" as written; any other integer is true; missing or not an integer gives the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList keys(const QString& section) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeBool(const QString& section, const QString& key, bool value);
    // Several keys of one section written with a single replacement of the file.
    void writeStrings(const QString& section, const QList<QPair<QString, QString>>& values);

    // Re-reads the file from disk (another window may have written it meanwhile).
    void reload();
    // Why the last read found a file it could not read; empty when it read the file or
    // there was none (a missing file reads as all defaults).
    QString readError() const;

private:
    void save();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace settings
