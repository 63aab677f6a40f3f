#pragma once

class QLineEdit;

namespace ui {

// Widens a line edit so that its placeholder, which says what to type, shows whole in
// every language; a width set for the English text would cut a longer translation.
void fitPlaceholder(QLineEdit* edit);

}
