#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TOptionsContainer;
struct TJournalEntry;

// Options' OK as the journal keeps it: of the keys given with their new config texts, those
// whose text differs from the working options', before and after; the account password is
// only said to have changed. Nothing changed gives an entry with neither.
TJournalEntry OptionsSaved(TOptionsContainer& AOptions, const QList<QPair<QString, QString>>& AValues,
                           int AOperatorID);
