/*
 * Switches the language of the running program by swapping two translators, the program's own and
 * Qt's, held in one function-local state. Both install functions first take out what is there,
 * then load a new catalogue and hand it to the application only if loading worked. The state owns
 * the translators, because the application keeps bare pointers to them. The recorded language is
 * what current() reports.
 */
#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace ui {

namespace {

struct InstalledCatalogues
{
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString language = QStringLiteral("en");
};

InstalledCatalogues& installed()
{
    static InstalledCatalogues catalogues;
    return catalogues;
}

// The application must let go of the translator before it is destroyed, or it would look texts up
// through a dangling pointer. An empty pointer is accepted.
void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}

QStringList Translations::languages()
{
    return {QStringLiteral("bg"), QStringLiteral("ru")};
}

QString Translations::install(const QString& language)
{
    InstalledCatalogues& catalogues = installed();
    remove(catalogues.own);
    remove(catalogues.qt);
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    const QString code = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    // English stands until the program's own catalogue has loaded, so a failed load reports "en"
    // even for a listed code.
    catalogues.language = QStringLiteral("en");
    if (!languages().contains(code)) {
        installEnglish();
    } else {
        auto own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral(":/translations/dialnook_") + code)) {
            QCoreApplication::installTranslator(own.get());
            catalogues.own = std::move(own);
            catalogues.language = code;
        }
        // Qt's catalogue is loaded independently: without it the program's texts are still
        // translated and only Qt's own stay in English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            catalogues.qt = std::move(qt);
        }
    }
    // An override names a language only: its own country's conventions for numbers and dates.
    QLocale::setDefault(language.isEmpty() ? QLocale::system() : locale);
    return catalogues.language;
}

void Translations::installEnglish()
{
    InstalledCatalogues& catalogues = installed();
    // Repeated here because this function is also called on its own; after install() has emptied
    // both, it does nothing.
    remove(catalogues.own);
    remove(catalogues.qt);
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral(":/translations/dialnook_en"))) {
        QCoreApplication::installTranslator(own.get());
        catalogues.own = std::move(own);
    }
    catalogues.language = QStringLiteral("en");
}

QString Translations::current()
{
    return installed().language;
}

}
