#pragma once

#include <QCheckBox>

namespace ui {

class DataSource;
class FieldLink;

// A check box bound to a field of a data source: ticked when the field holds 1; a
// click stores 1 or 0. Without a row a click changes nothing.
class DbCheckBox : public QCheckBox
{
public:
    explicit DbCheckBox(const QString& text = QString(), QWidget* parent = nullptr);

    void bind(DataSource* source, const QString& field);
    FieldLink* link() const { return fieldLink; }

private:
    void showValue();

    FieldLink* fieldLink;
};

} // namespace ui
