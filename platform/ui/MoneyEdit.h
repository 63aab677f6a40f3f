#pragma once

#include <QLineEdit>
#include <QVariant>

namespace ui {

// A right-aligned number box. It takes a minus sign, digits and one decimal separator
// (the locale's, a point or a comma) with up to `decimals` decimals; it shows its value
// through the display format when it has no focus and through the edit format while it
// has it (empty formats: the plain number). An empty box holds no value.
class MoneyEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MoneyEdit(QWidget* parent = nullptr);

    // -1: as many decimals as typed.
    void setDecimals(int decimals);
    void setFormats(const QString& displayFormat, const QString& editFormat);

    // Null for an empty box or a text that is no number yet ("-").
    QVariant value() const;
    // Shows the value without counting it as typed.
    void setValue(const QVariant& value);

    // The text as read by value(); exposed for the few callers that read typed text.
    static QVariant parse(const QString& text);

signals:
    // The user changed the text; the value as typed so far.
    void valueEdited(const QVariant& value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showFormatted(bool editing);
    QString formatted(double value, bool editing) const;

    QVariant shown;   // the value last shown or typed
    bool typing = false;   // the text is the user's, not a formatted value
    QString displayFormat;
    QString editFormat;
};

} // namespace ui
