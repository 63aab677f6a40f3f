#pragma once

#include <QComboBox>
#include <QCoreApplication>

// The language of the windows as the shop chose it in Options: the system's, or one that
// a catalogue ships for. Kept in the settings file; the windows take it at the next start,
// so that no open window is left half in one language and half in another.
class TLanguageChoice : public QComboBox
{
    Q_DECLARE_TR_FUNCTIONS(TLanguageChoice)
public:
    explicit TLanguageChoice(QWidget* AParent);
    static QString Stored(const QString& AIniFile);   // "" for the system's language
    void Load(const QString& AIniFile);
    // Writes the choice; true when it differs from what was stored.
    bool Save(const QString& AIniFile) const;
    static QString AppliesAtNextStart();
};
