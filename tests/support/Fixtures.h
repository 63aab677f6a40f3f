#pragma once

// Input documents kept as files under tests/fixtures/<area>/, each case with its expected
// result beside it: a case is added by adding its files.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <stdexcept>

inline QString FixturePath(const QString& ARelative)
{
    return QStringLiteral(DIALNOOK_SOURCE_ROOT "/tests/fixtures/") + ARelative;
}

// The cases of a fixture folder: the names of its files with that extension, without it, in
// name order.
inline QStringList FixtureCases(const QString& AFolder, const QString& AExtension)
{
    QStringList cases;
    for (const QString& file : QDir(FixturePath(AFolder)).entryList({QStringLiteral("*.") + AExtension}, QDir::Files, QDir::Name))
        cases << file.chopped(AExtension.size() + 1);
    if (cases.isEmpty())
        throw std::runtime_error("no cases in tests/fixtures/" + AFolder.toStdString());
    return cases;
}

inline QByteArray FixtureBytes(const QString& ARelative)
{
    QFile file(FixturePath(ARelative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read tests/fixtures/" + ARelative.toStdString());
    return file.readAll();
}

inline bool FixtureExists(const QString& ARelative)
{
    return QFile::exists(FixturePath(ARelative));
}

// An expected text: the file's UTF-8 without the line end an editor leaves at its end.
inline QString FixtureText(const QString& ARelative)
{
    QString text = QString::fromUtf8(FixtureBytes(ARelative));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
