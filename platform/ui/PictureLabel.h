#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace ui {

// A fixed-size label showing a theme icon (see themeIcon for the fallbacks), as the
// add, edit and delete dialogs show their mode.
QLabel* pictureLabel(QWidget* parent, const QString& themeName, int fallback, int size = 64);

} // namespace ui
