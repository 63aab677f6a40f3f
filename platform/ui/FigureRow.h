#pragma once

class QFormLayout;
class QLabel;
class QString;
class QWidget;

namespace ui {

// A figure read beside its caption, as a form's row: the value label, aligned right so
// that the amounts of the rows stand under one another.
QLabel* addFigureRow(QFormLayout& form, const QString& caption, QWidget* parent);

} // namespace ui
