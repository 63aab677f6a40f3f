#pragma once

#include <QString>

// A currency's name as a person reads it in the windows' language: the shop's database
// names its currencies in English, and ICU's locale data (already linked for the settings
// file) knows them in Bulgarian, Russian and the rest. English, and a code ICU does not
// know in that language, keep the stored name.
QString CurrencyName(const QString& ACode, const QString& AStoredName, const QString& ALanguage);
