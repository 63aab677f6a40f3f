// Every text the windows show has a finished translation in each shipped language, and
// the catalogues the build made are the ones the program loads.
#include "platform/ui/Translations.h"
#include "rates/rates.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// The two lists do not overlap: a text already counted as unfinished is not compared for
// placeholders. A finished catalogue leaves both empty, so messages is what tells it from a file
// in which nothing was read.
struct CatalogueGaps
{
    QStringList unfinished;   // "context: source" of each text without a finished translation
    QStringList placeholders; // texts whose translation lost or added a placeholder
    int messages = 0;
};

// %1-style placeholders and a plural text's count (%n, %Ln).
QStringList Placeholders(const QString& text)
{
    // One digit is enough to tell texts apart here: "%L2" is taken whole, and of "%12" the match
    // is "%1".
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9n]"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    // A translation may change the order but not the number: "%2 of %1" and "%1 of %2" give the
    // same list, while a repeated %1 stays in it twice.
    found.sort();
    return found;
}

// A plural text has one form per number class of the language: English and Bulgarian
// two (1, many), Russian three (1, 2-4, 5 and more).
int PluralForms(const QString& language)
{
    // A language not named here counts as having two forms, so one with another number must be
    // added or its plural texts are reported as unfinished.
    return language == QLatin1String("ru") ? 3 : 2;
}

CatalogueGaps ReadCatalogue(const QString& path, int pluralForms)
{
    CatalogueGaps gaps;
    QFile file(path);
    // The function returns a value, so ASSERT_TRUE cannot be used. Reading goes on after a failed
    // open, and the caller's minimum count then fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    // Both outlive a turn of the loop: a context's name comes before its messages and a source
    // before its translation, so they belong to the translation being read.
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
            QStringList forms;   // a plural text's forms; a plain text is its one form
            QString text;
            // Runs to the closing translation tag. readElementText() takes each numerusform with
            // its end tag, and the white space between forms lands in text, which a plural text
            // does not use.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
            }
            const bool plural = !forms.isEmpty();
            if (!plural)
                forms << text;
            const QString where = context + QStringLiteral(": ") + source;
            // Three things make a text unfinished: a type attribute of whatever value, an empty
            // form, or a wrong number of forms, such as a Russian plural with two instead of
            // three.
            if (!type.isEmpty() || forms.contains(QString()) || (plural && forms.size() != pluralForms))
                gaps.unfinished << where + (type.isEmpty() ? QString() : QStringLiteral(" [") + type + QLatin1Char(']'));
            else
                for (const QString& form : forms)
                    if (Placeholders(form) != Placeholders(source)) {
                        // Each form is held against the source, so the singular needs its %n too.
                        // One differing form lists the text, and the break keeps it from being
                        // listed twice.
                        gaps.placeholders << where;
                        break;
                    }
        }
    }
    // atEnd() is also true after a parse error, so without this check a damaged file would pass
    // for a short one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return gaps;
}

TEST(CatalogueCompleteness, EveryTextHasAFinishedTranslationWithItsPlaceholders)
{
    // English carries only the plural forms of its own texts.
    for (const QString& language : ui::Translations::languages() + QStringList{QStringLiteral("en")}) {
        const QString path = qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + QStringLiteral("/translations/dialnook_")
                             + language + QStringLiteral(".ts");
        const CatalogueGaps gaps = ReadCatalogue(path, PluralForms(language));
        // Guards against a catalogue that passes because it is nearly empty: no messages would
        // also mean no gaps.
        EXPECT_GT(gaps.messages, language == QLatin1String("en") ? 0 : 300) << path.toStdString();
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
        // A missing translation comes back as its source text, so a difference shows that the
        // catalogue was really loaded.
        EXPECT_NE(QCoreApplication::translate("TfMain", "E&xit"), QStringLiteral("E&xit")) << language.toStdString();
        EXPECT_EQ(QLocale().name().left(2), language);
    }
    EXPECT_EQ(ui::Translations::install(QStringLiteral("de")), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("TfMain", "E&xit"), QStringLiteral("E&xit"));
    // The translation and the default locale belong to the whole process, so the tests that follow
    // must find English again.
    ui::Translations::install(QStringLiteral("en"));
}

TEST(CatalogueCompleteness, APluralTextTakesTheFormOfItsNumberInEachLanguage)
{
    struct Case
    {
        const char* language;
        int count;
        const char* text;
    };
    // The last digit alone does not decide in Russian: 21 takes the singular like 1, but 11 takes
    // the form of 5. The count of 1000 also shows the language's digit grouping.
    const Case cases[] = {
        {"en", 1, "1 route"},      {"en", 2, "2 routes"},       {"en", 1000, "1,000 routes"},
        {"bg", 1, "1 маршрут"},    {"bg", 5, "5 маршрута"},
        {"ru", 1, "1 маршрут"},    {"ru", 3, "3 маршрута"},     {"ru", 5, "5 маршрутов"},
        {"ru", 11, "11 маршрутов"}, {"ru", 21, "21 маршрут"},
    };
    for (const Case& c : cases) {
        ui::Translations::install(QString::fromLatin1(c.language));
        EXPECT_EQ(TfRates::RoutesText(c.count), QString::fromUtf8(c.text)) << c.language << ", " << c.count;
    }
    ui::Translations::install(QStringLiteral("en"));
}

}
