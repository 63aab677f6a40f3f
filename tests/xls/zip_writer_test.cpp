#include "platform/xls/ZipWriter.h"
#include "support/SpreadsheetReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Python's zipfile checks every entry's CRC as it reads the entry back.
const char* const kEntryDigests = R"(
import hashlib, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    json.dump({i.filename: [i.compress_type, hashlib.sha256(z.read(i)).hexdigest()] for i in z.infolist()}, sys.stdout)
)";

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A head of the largest size filled in last, then a body of 600 KB written in pieces
// from one byte to more than two of the writer's 64 KB buffers; an entry with nothing in
// it; and one more after those.
TEST(ZipWriter, EntriesReadBackWithTheirCrcs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("entries.zip");
    QByteArray body;
    for (int i = 0; body.size() < 600000; ++i)
        body += QByteArray::number(i * 7919 % 100003) + (i % 13 ? "," : "\n");
    QByteArray head = "<head>";
    head.append(xls::ZipWriter::kMaxHeadSize - head.size(), 'h');

    xls::ZipWriter zip(path);
    zip.beginEntry("with/head.xml", int(head.size()));
    for (qsizetype at = 0, piece = 1; at < body.size(); at += piece, piece = piece * 3 % 150001 + 1)
        zip.write(std::string_view(body.constData() + at, size_t(std::min(piece, body.size() - at))));
    zip.endEntry(head);
    zip.beginEntry("empty");
    zip.endEntry();
    zip.beginEntry("last.txt");
    zip.write("the end");
    zip.endEntry();
    zip.close();

    const QJsonObject entries = QJsonDocument::fromJson(runPython(kEntryDigests, path)).object();
    ASSERT_EQ(entries.keys(), QStringList({"empty", "last.txt", "with/head.xml"}));
    const int deflated = 8;
    EXPECT_EQ(entries["with/head.xml"].toArray(), QJsonArray({deflated, Sha256(head + body)}));
    EXPECT_EQ(entries["empty"].toArray(), QJsonArray({deflated, Sha256({})}));
    EXPECT_EQ(entries["last.txt"].toArray(), QJsonArray({deflated, Sha256("the end")}));
}

// An archive left unfinished (a stopped export, a failure) over a file that was there
// leaves that file as it was, and leaves nothing beside it; finished, it takes its place.
TEST(ZipWriter, AFileWrittenOverStaysWholeUntilTheArchiveIsFinished)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("calls.xlsx");
    const auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("last month's export");
    }
    {
        xls::ZipWriter zip(path);
        zip.beginEntry("sheet.xml");
        zip.write("half of it");
        EXPECT_EQ(contents(), "last month's export") << "while it is written";
    }
    EXPECT_EQ(contents(), "last month's export");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"calls.xlsx"});

    xls::ZipWriter zip(path);
    zip.beginEntry("sheet.xml");
    zip.write("all of it");
    zip.endEntry();
    zip.close();
    EXPECT_TRUE(contents().startsWith("PK\x03\x04"));
}

} // namespace
