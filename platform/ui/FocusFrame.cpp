#include "platform/ui/FocusFrame.h"

#include <QWidget>

namespace ui {

void showFocusFrame(QWidget* widget, int width)
{
    // The rule names the nearest Qt class, so that it matches the widget itself and not the
    // children (a grid's cell editor) that share its style sheet.
    const QMetaObject* type = widget->metaObject();
    while (type->superClass() && type->className()[0] != 'Q')
        type = type->superClass();
    widget->setStyleSheet(widget->styleSheet()
                          + QStringLiteral("%1:focus { border: %2px solid palette(highlight); }")
                                .arg(QLatin1String(type->className()))
                                .arg(width));
}

}
