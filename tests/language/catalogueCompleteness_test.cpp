// Every text the windows show has a finished translation in each shipped language, and
// the catalogues the build made are the ones the program loads.
#include "platform/ui/Translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

namespace {

struct CatalogueGaps
{
    QStringList unfinished;   // "context: source" of each text without a finished translation
    QStringList placeholders; // texts whose translation lost or added a %1-style placeholder
    int messages = 0;
};

QStringList Placeholders(const QString& text)
{
    QStringList found;
    for (int i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('%') && text[i + 1].isDigit())
            found << text.mid(i, 2);
    found.sort();
    return found;
}

CatalogueGaps ReadCatalogue(const QString& path)
{
    CatalogueGaps gaps;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation")) {
            ++gaps.messages;
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            const QString where = context + QStringLiteral(": ") + source;
            if (!type.isEmpty() || text.isEmpty())
                gaps.unfinished << where + (type.isEmpty() ? QString() : QStringLiteral(" [") + type + QLatin1Char(']'));
            else if (Placeholders(text) != Placeholders(source))
                gaps.placeholders << where;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return gaps;
}

TEST(CatalogueCompleteness, EveryTextHasAFinishedTranslationWithItsPlaceholders)
{
    for (const QString& language : ui::Translations::languages()) {
        const QString path = qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + QStringLiteral("/translations/dialnook_")
                             + language + QStringLiteral(".ts");
        const CatalogueGaps gaps = ReadCatalogue(path);
        EXPECT_GT(gaps.messages, 300) << path.toStdString();
        EXPECT_TRUE(gaps.unfinished.isEmpty())
            << language.toStdString() << ": " << gaps.unfinished.size()
            << " texts to translate (run scripts/update-translations.sh first):\n  "
            << gaps.unfinished.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(gaps.placeholders.isEmpty()) << language.toStdString() << ": placeholders differ in:\n  "
                                                 << gaps.placeholders.join(QStringLiteral("\n  ")).toStdString();
    }
}

TEST(CatalogueCompleteness, TheProgramLoadsEachLanguageAndFallsBackToEnglish)
{
    for (const QString& language : ui::Translations::languages()) {
        EXPECT_EQ(ui::Translations::install(language), language);
        EXPECT_NE(QCoreApplication::translate("TfMain", "E&xit"), QStringLiteral("E&xit")) << language.toStdString();
        EXPECT_EQ(QLocale().name().left(2), language);
    }
    EXPECT_EQ(ui::Translations::install(QStringLiteral("de")), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("TfMain", "E&xit"), QStringLiteral("E&xit"));
    ui::Translations::install(QStringLiteral("en"));
}

}
