/*
 * Keeps a number beside the text of a line edit and switches that text between two formats as
 * focus comes and goes. Typing is parsed into `shown` and announced by valueEdited(); setValue()
 * goes the other way and reformats the text unless it only returns what is being typed.
 */
#include "platform/ui/MoneyEdit.h"

#include "platform/ui/NumberFormat.h"

#include <QLocale>
#include <QRegularExpressionValidator>

namespace ui {

MoneyEdit::MoneyEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDecimals(4);
    setFormats(MoneyFormat, MoneyFormat);
    // textEdited fires for the user's changes only, not for setText(). `shown` and `typing` are
    // set before the signal, so a slot that calls setValue() with the same number leaves the text
    // alone.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        shown = parse(text);
        typing = true;
        emit valueEdited(shown);
    });
}

void MoneyEdit::setDecimals(int decimals)
{
    const QString group = QRegularExpression::escape(QLocale().groupSeparator());
    const QString fraction = decimals < 0 ? QStringLiteral("[0-9]*") : QStringLiteral("[0-9]{0,%1}").arg(decimals);
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9%1]*([.,]%2)?").arg(group, fraction)), this));
}

void MoneyEdit::setFormats(const QString& display, const QString& edit)
{
    displayFormat = display;
    editFormat = edit;
    showFormatted(hasFocus());
}

QVariant MoneyEdit::parse(const QString& text)
{
    const QLocale locale;
    QString plain = text.trimmed();
    // Thousands separators come from the formats; a comma that is the only separator
    // typed is a decimal comma.
    if (plain.contains(locale.decimalPoint()) || locale.groupSeparator() != QLatin1String(","))
        plain.remove(locale.groupSeparator());
    plain.replace(locale.decimalPoint(), QLatin1String("."));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = QLocale::c().toDouble(plain, &ok);
    return ok ? QVariant(number) : QVariant();
}

QVariant MoneyEdit::value() const
{
    return parse(text());
}

void MoneyEdit::setValue(const QVariant& value)
{
    const QVariant number = value.isNull() ? QVariant() : QVariant(value.toDouble());
    // The value coming back from what is being typed leaves the text as typed ("0." stays).
    if (typing && number.isNull() == shown.isNull() && number.toDouble() == shown.toDouble())
        return;
    typing = false;
    shown = number;
    showFormatted(hasFocus());
}

QString MoneyEdit::formatted(double value, bool editing) const
{
    const QString& format = editing ? editFormat : displayFormat;
    // Fifteen significant digits show 0.1 as 0.1, without the noise of its binary form.
    return format.isEmpty() ? QLocale().toString(value, 'g', 15).remove(QLocale().groupSeparator())
                            : formatFloat(format, value);
}

void MoneyEdit::showFormatted(bool editing)
{
    const QString text = shown.isNull() ? QString() : formatted(shown.toDouble(), editing);
    // Setting an equal text would still move the cursor and clear the undo history.
    if (text != this->text())
        setText(text);
}

void MoneyEdit::focusInEvent(QFocusEvent* event)
{
    // Goes before the base handler, so that its select-all on Tab covers the new text.
    showFormatted(true);
    QLineEdit::focusInEvent(event);
}

void MoneyEdit::focusOutEvent(QFocusEvent* event)
{
    // Ends the typed state, so the text is formatted again and a later setValue() is no longer
    // held back.
    typing = false;
    showFormatted(false);
    QLineEdit::focusOutEvent(event);
}

} // namespace ui
