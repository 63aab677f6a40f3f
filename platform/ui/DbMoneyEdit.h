#pragma once

#include "platform/ui/MoneyEdit.h"

namespace ui {

class DataSource;
class FieldLink;

// A number box bound to a field of a data source. Typing writes the value into the
// current row (an empty box writes null); without a row it is read-only.
class DbMoneyEdit : public MoneyEdit
{
    Q_OBJECT
public:
    explicit DbMoneyEdit(QWidget* parent = nullptr);

    void bind(DataSource* source, const QString& field);
    FieldLink* link() const { return fieldLink; }

private:
    void showValue();

    FieldLink* fieldLink;
};

} // namespace ui
