#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TReceiptPrinter;

// The counter's thermal printer in the options dialog: none (invoices and receipts go
// through the print preview), a raw CUPS queue, a network printer or a device file, with
// its roll, and the cash drawer opened at each payment by a pulse on pin 2 or 5.
class TReceiptPrinterOptions : public QGroupBox
{
    Q_OBJECT
public:
    explicit TReceiptPrinterOptions(QWidget* AParent);

    void Load(const TReceiptPrinter& APrinter);
    // Refuses a printer without its address, putting the focus there; true when all is well.
    bool Check() const;
    TReceiptPrinter Value() const;

    QComboBox* cbPrinter = nullptr;
    QLineEdit* edAddress = nullptr;
    QComboBox* cbPaper = nullptr;
    QCheckBox* cbOpenDrawer = nullptr;
    QComboBox* cbDrawerPin = nullptr;
    QSpinBox* edDrawerOn = nullptr;
    QSpinBox* edDrawerOff = nullptr;

private:
    void UpdateControls();

    QLabel* lbAddress = nullptr;
};
