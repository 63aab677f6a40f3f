#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The language the windows speak: the program's own catalogue and Qt's (the standard
// buttons of dialogs and boxes) for a language code, or for the system's language when the
// code is empty; numbers and dates the user reads follow it through the default locale.
// English, the source language, has a catalogue of its plural forms only ("%n route(s)"
// read "1 route", "2 routes").
class Translations
{
public:
    static QStringList languages();                 // the codes a catalogue ships for: "bg", "ru"
    static QString install(const QString& language); // returns the language now in force ("en" without a catalogue)
    static QString current();
    // English with its plural forms, leaving the locale as it is: what a test starts with.
    static void installEnglish();
};

}
