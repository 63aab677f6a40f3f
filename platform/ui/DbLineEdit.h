#pragma once

#include <QLineEdit>

namespace ui {

class DataSource;
class FieldLink;

// A text field bound to a field of a data source. Typing writes the text into the
// current row (an empty field stores empty text); without a row it is read-only.
class DbLineEdit : public QLineEdit
{
public:
    explicit DbLineEdit(QWidget* parent = nullptr);

    void bind(DataSource* source, const QString& field);
    FieldLink* link() const { return fieldLink; }

private:
    void showValue();

    FieldLink* fieldLink;
};

} // namespace ui
