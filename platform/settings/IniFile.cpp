#include "platform/settings/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <SimpleIni.h>
#include <stdexcept>

namespace settings {

namespace {

QString decodeValue(const char* bytes)
{
    if (!bytes)
        return {};
    const QByteArray raw(bytes);
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call. The error flag is meaningful only once decode's result has been turned into a
    // string.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(raw);
    if (!utf8.hasError())
        return text;
    // Whether this decoder exists depends on how Qt was built; Latin-1 accepts any byte, so the
    // last resort cannot fail.
    QStringDecoder cp1251("windows-1251");
    if (cp1251.isValid())
        return cp1251.decode(raw);
    return QString::fromLatin1(raw);
}

QByteArray encode(const QString& text)
{
    return text.toUtf8();
}

// Leaves value untouched on failure. Blanks around the number are accepted, but "12abc" or a
// number too large for int fails.
bool parseInteger(const QString& text, int& value)
{
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok);
    if (ok)
        value = parsed;
    return ok;
}

} // namespace

struct IniFile::Private
{
    QString path;
    QString readError;
    // The library's UTF-8, repeated-key and multi-line modes are off, so values stay undecoded
    // until decodeValue sees them.
    CSimpleIniA ini{false, false, false};
};

IniFile::IniFile(const QString& path) : d(std::make_unique<Private>())
{
    d->path = path;
    d->ini.SetSpaces(false);
    d->ini.SetQuotes(false);
    reload();
}

IniFile::~IniFile() = default;

QString IniFile::path() const
{
    return d->path;
}

void IniFile::reload()
{
    // Loading adds to what is already held, so without the reset keys removed from the file would
    // live on.
    d->ini.Reset();
    d->readError.clear();
    if (!QFileInfo::exists(d->path))
        return; // a missing file reads as all defaults
    QFile file(d->path);
    // A directory fails the isFile test before open is tried, which leaves the error at NoError
    // and selects the "not a file" text.
    if (!QFileInfo(d->path).isFile() || !file.open(QIODevice::ReadOnly)) {
        d->readError = QStringLiteral("Cannot read the settings file %1: %2")
                           .arg(d->path, file.error() == QFile::NoError ? QStringLiteral("not a file") : file.errorString());
        return;
    }
    const QByteArray data = file.readAll();
    d->ini.LoadData(data.constData(), static_cast<size_t>(data.size()));
}

QString IniFile::readError() const
{
    return d->readError;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    // The null default tells a missing key from an empty one: "key=" gives an empty string, not
    // defaultValue.
    const char* value = d->ini.GetValue(encode(section).constData(), encode(key).constData(), nullptr);
    return value ? decodeValue(value) : defaultValue;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    int value = defaultValue;
    return parseInteger(readString(section, key), value) ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    int value = 0;
    return parseInteger(readString(section, key), value) ? value != 0 : defaultValue;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    return d->ini.GetValue(encode(section).constData(), encode(key).constData(), nullptr) != nullptr;
}

QStringList IniFile::keys(const QString& section) const
{
    CSimpleIniA::TNamesDepend names;
    d->ini.GetAllKeys(encode(section).constData(), names);
    // The library orders names by key; sorting by load order restores the order of the file.
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto& name : names)
        result.append(decodeValue(name.pItem));
    return result;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    writeStrings(section, {{key, value}});
}

void IniFile::writeStrings(const QString& section, const QList<QPair<QString, QString>>& values)
{
    for (const auto& [key, value] : values) {
        // A line break would start a new line the reader takes as another key.
        QString oneLine = value;
        oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        d->ini.SetValue(encode(section).constData(), encode(key).constData(), encode(oneLine).constData());
    }
    // Saves once, after the last value, so the keys reach the disk together.
    save();
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::save()
{
    std::string text;
    if (d->ini.Save(text) < 0)
        throw std::runtime_error("Cannot write the settings file " + d->path.toStdString());
    // Writes to a temporary file that replaces the real one only on commit, so a failure before
    // that leaves the old file in place.
    QSaveFile file(d->path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write the settings file %1: %2")
                                     .arg(d->path, file.errorString()).toStdString());
}

} // namespace settings
