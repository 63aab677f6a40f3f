#pragma once

#include <initializer_list>

class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QSize;

namespace ui {

// The layout of the add / edit / delete dialogs: the mode pictures stacked in one place on
// the left (the dialog shows one of them), the fields beside them, Ok and Cancel at the
// bottom right; the dialog keeps a fixed size of at least AMinimum.
void layOutModeDialog(QDialog* ADialog, QGridLayout* AFields, std::initializer_list<QLabel*> APictures,
                      QPushButton* AOk, QPushButton* ACancel, const QSize& AMinimum);

} // namespace ui
