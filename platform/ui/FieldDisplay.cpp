#include "platform/ui/FieldDisplay.h"

#include "platform/ui/NumberFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace ui {

QString displayFormat(Display display)
{
    switch (display) {
    case Display::Money:
        return MoneyFormat;
    case Display::OneDecimal:
        return OneDecimalFormat;
    default:
        return {};
    }
}

bool isNumeric(Display display)
{
    return display == Display::Money || display == Display::OneDecimal;
}

QString displayText(Display display, const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (display) {
    case Display::Money:
    case Display::OneDecimal:
        return formatFloat(displayFormat(display), value.toDouble());
    case Display::CheckBox:
        return {};
    case Display::TimeOfDay:
        return (value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime())
            .toString(QStringLiteral("hh:mm:ss"));
    case Display::Text:
        break;
    }
    if (value.typeId() == QMetaType::QDateTime)
        return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
    if (value.typeId() == QMetaType::QDate)
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    return value.toString();
}

} // namespace ui
