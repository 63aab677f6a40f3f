#pragma once

#include <QCheckBox>
#include <QVariant>

namespace ui {

class DataSource;
class FieldLink;

// A check box bound to a field of a data source: ticked when the field holds the
// checked value (1 unless told otherwise); a click stores the checked or the
// unchecked value (0). Without a row a click changes nothing.
class DbCheckBox : public QCheckBox
{
public:
    explicit DbCheckBox(const QString& text = QString(), QWidget* parent = nullptr);

    void bind(DataSource* source, const QString& field);
    void setValues(const QVariant& checked, const QVariant& unchecked);
    FieldLink* link() const { return fieldLink; }

private:
    void showValue();

    FieldLink* fieldLink;
    QVariant checkedValue = 1;
    QVariant uncheckedValue = 0;
};

} // namespace ui
