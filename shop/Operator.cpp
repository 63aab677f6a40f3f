/*
 * Copies the operator's fields out of the data set's current row once, so later moves of that data
 * set do not change the object.
 */
#include "shop/Operator.h"

#include "platform/db/DataSet.h"
#include "shop/shop.h"

#include <stdexcept>

TOperator::TOperator(const db::DataSet& operators)
{
    if (!operators.isActive())
        throw std::runtime_error("TOperator.Create: DataSet not active!");
    if (operators.isEmpty())
        return;
    OperatorId = operators.value(QStringLiteral("operator_id")).toInt();
    Username = operators.value(QStringLiteral("username")).toString();
    FirstName = operators.value(QStringLiteral("firstname")).toString();
    LastName = operators.value(QStringLiteral("lastname")).toString();
    // Stored as a number: anything but 0 grants the rights.
    IsAdmin = operators.value(QStringLiteral("is_admin")).toInt() != 0;
}

QString TOperator::FullName() const
{
    // With either name missing the result is empty, not the other name alone.
    if (FirstName.isEmpty() || LastName.isEmpty())
        return QString();
    return FirstName + QLatin1Char(' ') + LastName;
}

int SignedInOperatorID(const TShop& AShop)
{
    return AShop.CurrentOperator ? AShop.CurrentOperator->OperatorId : 0;
}
