#pragma once

#include "platform/ui/FieldDisplay.h"

#include <QLabel>

namespace ui {

class DataSource;
class FieldLink;

// A label showing a field of a data source's current row in a display kind.
class DbLabel : public QLabel
{
public:
    explicit DbLabel(QWidget* parent = nullptr);

    void bind(DataSource* source, const QString& field, Display display = Display::Text);
    FieldLink* link() const { return fieldLink; }

private:
    void showValue();

    FieldLink* fieldLink;
    Display display = Display::Text;
};

} // namespace ui
