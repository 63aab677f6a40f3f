#pragma once

#include <QString>

class TShop;

namespace db {
class DataSet;
}

// The operator logged in for this run, taken from the current row of an operators data set.
class TOperator
{
public:
    // Throws when the data set is not open; a data set on no row gives the nameless
    // operator 0 without rights.
    explicit TOperator(const db::DataSet& operators);
    TOperator() = default;

    QString FullName() const;

    int OperatorId = 0;
    QString Username;
    QString FirstName;
    QString LastName;
    bool IsAdmin = false;
};

// The operator signed in to the shop, who the journal names: 0 while nobody is.
int SignedInOperatorID(const TShop& AShop);
