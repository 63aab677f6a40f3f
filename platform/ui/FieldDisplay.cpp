#include "platform/ui/FieldDisplay.h"

#include "platform/ui/NumberFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace ui {

namespace {

// The default locale's short date and date-and-time formats, asked once per locale: the
// system locale answers through the platform at every question, which cost more than the
// text itself when a grid or an export writes a long list.
struct ShortFormats
{
    QLocale locale;
    QString date;
    QString dateTime;
};

const ShortFormats& shortFormats()
{
    static thread_local ShortFormats known {QLocale::c(), QLocale::c().dateFormat(QLocale::ShortFormat),
                                            QLocale::c().dateTimeFormat(QLocale::ShortFormat)};
    const QLocale current;
    if (current != known.locale)
        known = {current, current.dateFormat(QLocale::ShortFormat), current.dateTimeFormat(QLocale::ShortFormat)};
    return known;
}

// hh:mm:ss without reading a format for every cell.
QString clockText(const QTime& time)
{
    if (!time.isValid())
        return {};
    QString text(8, Qt::Uninitialized);
    QChar* out = text.data();
    for (const int part : {time.hour(), time.minute(), time.second()}) {
        if (out != text.data())
            *out++ = QLatin1Char(':');
        *out++ = QLatin1Char(char('0' + part / 10));
        *out++ = QLatin1Char(char('0' + part % 10));
    }
    return text;
}

} // namespace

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
        return clockText(value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime());
    case Display::Text:
        break;
    }
    if (value.typeId() == QMetaType::QDateTime)
        return shortFormats().locale.toString(value.toDateTime(), shortFormats().dateTime);
    if (value.typeId() == QMetaType::QDate)
        return shortFormats().locale.toString(value.toDate(), shortFormats().date);
    return value.toString();
}

} // namespace ui
