#pragma once

#include <QString>

namespace db {
class DataSet;
}

// The kept imports, newest first, with who imported them.
QString ImportsSql();

// The lines of one import (parameter AImportID) as they are shown: what each says, the
// provider's figures beside ours, and where a record nobody billed falls. Its texts are
// parameters: BindLineTexts gives them in the user's language.
QString LinesSql();
void BindLineTexts(db::DataSet& ALines);

// The totals of one import (AImportID) by day, booth or operator: the provider's cost,
// our purchasing and selling price (net of VAT) of the same calls, and the calls the
// provider billed that no customer paid for.
enum class TTotalsKind { Days, Booths, Operators };
QString TotalsSql(TTotalsKind AKind);
