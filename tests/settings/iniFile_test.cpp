/*
 * Reads and writes ini files in a temporary directory: missing and damaged files, values in an
 * older encoding, and a written file checked both raw and read back. Bad lines must not keep the
 * good ones from being found, and an absent key yields the default.
 */
#include "platform/settings/IniFile.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    // The file is closed when file goes out of scope, so the content is on disk before the path is
    // used. A second call in one test would overwrite the first.
    QString write(const QByteArray& content)
    {
        const QString path = dir.filePath("dialnook.ini");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(IniFileTest, MissingFileReadsDefaults)
{
    settings::IniFile ini(dir.filePath("none.ini"));
    EXPECT_EQ(ini.readString("config", "rpcurl"), "");
    EXPECT_EQ(ini.readInteger("config", "africamode", 0), 0);
    EXPECT_TRUE(ini.readBool("invoice", "UseEuro", true));
}

TEST_F(IniFileTest, ToleratesGarbageAndKeepsReadableKeys)
{
    QByteArray huge(200000, 'x');
    const QString path = write("garbage without section\n=\n[[broken\n[config]\nrpcurl=http://127.0.0.1:8080/rpc\n"
                               "not a key line\nafricamode=abc\n[invoice]\nCompanyName=" + huge + "\nUseEuro=0\n");
    settings::IniFile ini(path);
    // Section and key names match whatever their case.
    EXPECT_EQ(ini.readString("CONFIG", "RpcUrl"), "http://127.0.0.1:8080/rpc");
    // abc is no number, so the default is returned.
    EXPECT_EQ(ini.readInteger("config", "africamode", 0), 0);
    EXPECT_EQ(ini.readString("invoice", "CompanyName").size(), huge.size());
    EXPECT_FALSE(ini.readBool("invoice", "UseEuro", true));
}

TEST_F(IniFileTest, NonUtf8ValueReadsAsWindows1251)
{
    // Byte 0x88 is the euro sign in Windows-1251 and not valid UTF-8 on its own.
    settings::IniFile ini(write("[invoice]\nCurrencySign=\x88\nCompanyName=\xcc\xe0\xe3\xe0\xe7\xe8\xed\n"));
    EXPECT_EQ(ini.readString("invoice", "CurrencySign"), QString::fromUtf8("€"));
    EXPECT_EQ(ini.readString("invoice", "CompanyName"), QString::fromUtf8("Магазин"));
}

TEST_F(IniFileTest, WritesKeyEqualsValueInUtf8AndKeepsOtherSections)
{
    const QString path = write("[config]\nrpcurl=http://x/\n");
    {
        // The inner scope ends the writer before the file is read.
        settings::IniFile ini(path);
        ini.writeString("invoice", "CompanyName", QString::fromUtf8("Ελλάδα € shop"));
        ini.writeBool("invoice", "UseEuro", false);
        ini.writeString("invoice", "CompanyAddress", "line1\r\nline2");
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("UseEuro=0")) << content.toStdString();
    EXPECT_TRUE(content.contains("rpcurl=http://x/"));
    settings::IniFile reread(path);
    EXPECT_EQ(reread.readString("invoice", "CompanyName"), QString::fromUtf8("Ελλάδα € shop"));
    // CR and LF each turn into a blank, hence two; a real line break would end the value.
    EXPECT_EQ(reread.readString("invoice", "CompanyAddress"), "line1  line2");
}

} // namespace
