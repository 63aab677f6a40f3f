#include "platform/ui/PlaceholderRoom.h"

#include <QLineEdit>

namespace ui {

void fitPlaceholder(QLineEdit* edit)
{
    // The size hint is seventeen x's plus the frame, the margins and the clear button's room.
    const QFontMetrics metrics = edit->fontMetrics();
    const int room = edit->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    edit->setMinimumWidth(qMax(edit->minimumWidth(), metrics.horizontalAdvance(edit->placeholderText()) + room));
}

}
