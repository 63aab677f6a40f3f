/*
 * Offers the window languages in a combo box whose item data holds the language code, and keeps
 * the chosen code in the settings file, from which Load selects it again.
 */
#include "options/languageChoice.h"

#include "platform/settings/IniFile.h"
#include "platform/ui/Translations.h"

#include <QLocale>

namespace {

const QString ConfigSection = QStringLiteral("config");
const QString LanguageKey = QStringLiteral("language");

}

TLanguageChoice::TLanguageChoice(QWidget* AParent) : QComboBox(AParent)
{
    addItem(tr("System language"), QString());
    addItem(QStringLiteral("English"), QStringLiteral("en"));
    // Each language by its own name, so that a reader of it finds it whatever the windows speak.
    for (const QString& code : ui::Translations::languages()) {
        const QLocale locale(code);
        QString name = locale.nativeLanguageName();
        addItem(name.left(1).toUpper() + name.mid(1), code);
    }
}

QString TLanguageChoice::Stored(const QString& AIniFile)
{
    return settings::IniFile(AIniFile).readString(ConfigSection, LanguageKey);
}

void TLanguageChoice::Load(const QString& AIniFile)
{
    // findData returns -1 for a code that is not in the list, and max turns that into 0, the
    // system language.
    setCurrentIndex(std::max(0, findData(Stored(AIniFile))));
}

bool TLanguageChoice::Save(const QString& AIniFile) const
{
    const QString chosen = currentData().toString();
    // Compared with the file rather than with what Load selected, so an unchanged choice writes
    // nothing.
    if (chosen == Stored(AIniFile))
        return false;
    settings::IniFile(AIniFile).writeStrings(ConfigSection, {{LanguageKey, chosen}});
    return true;
}

QString TLanguageChoice::AppliesAtNextStart()
{
    return tr("The new language is used from the next start of Dialnook.");
}
