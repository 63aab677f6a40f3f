/*
 * Builds the receipt printer group of the options dialog and carries the settings between its
 * controls and a TReceiptPrinter. The constructor creates the controls and ties them to
 * UpdateControls, which enables what the chosen printer kind and the drawer box call for. Load
 * fills the controls, Check refuses a printer with no address and Value reads the controls back.
 * Value does no checking itself, so Check has to pass first.
 */
#include "options/receiptPrinterOptions.h"

#include "platform/ui/InputCheck.h"
#include "shop/receiptPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

using Kind = escpos::PrinterAddress::Kind;

// The spin box clamps what it is given: a stored 0 loads as 2, and a number above MaxDrawerMs as
// MaxDrawerMs, so Value can return another number than Load received.
QSpinBox* Milliseconds(QWidget* AParent, const QString& AName)
{
    auto* field = new QSpinBox(AParent);
    field->setRange(2, TReceiptPrinter::MaxDrawerMs);
    field->setSingleStep(10);
    field->setSuffix(QStringLiteral(" ms"));
    field->setAccessibleName(AName);
    return field;
}

} // namespace

TReceiptPrinterOptions::TReceiptPrinterOptions(QWidget* AParent) : QGroupBox(tr(" Receipt printer "), AParent)
{
    cbPrinter = new QComboBox(this);
    // The kind travels as item data, so the captions can be translated freely. None has to stay
    // the first entry, as Load falls back to index 0.
    cbPrinter->addItem(tr("None: print through the preview"), int(Kind::None));
    cbPrinter->addItem(tr("CUPS queue, raw"), int(Kind::Queue));
    cbPrinter->addItem(tr("Network printer, port 9100"), int(Kind::Network));
    cbPrinter->addItem(tr("Device file"), int(Kind::Device));
    edAddress = new QLineEdit(this);
    lbAddress = new QLabel(tr("&Address:"), this);
    lbAddress->setBuddy(edAddress);
    cbPaper = new QComboBox(this);
    // Roll width and drawer pin go by index, not by item data: index 1 is 58 mm here and pin 5
    // below, as Load and Value expect.
    cbPaper->addItem(tr("80 mm"));
    cbPaper->addItem(tr("58 mm"));
    cbPaper->setAccessibleName(tr("Roll width"));
    cbOpenDrawer = new QCheckBox(tr("Open the cash dra&wer at each payment"), this);
    cbDrawerPin = new QComboBox(this);
    cbDrawerPin->addItem(tr("pin 2"));
    cbDrawerPin->addItem(tr("pin 5"));
    cbDrawerPin->setAccessibleName(tr("Drawer pin"));
    edDrawerOn = Milliseconds(this, tr("Drawer pulse"));
    edDrawerOff = Milliseconds(this, tr("Pause after the pulse"));

    auto* grid = new QGridLayout(this);
    auto* printerLabel = new QLabel(tr("P&rinter:"), this);
    printerLabel->setBuddy(cbPrinter);
    grid->addWidget(printerLabel, 0, 0);
    auto* printer = new QHBoxLayout;
    printer->addWidget(cbPrinter);
    printer->addWidget(cbPaper);
    printer->addStretch(1);
    grid->addLayout(printer, 0, 1);
    grid->addWidget(lbAddress, 1, 0);
    grid->addWidget(edAddress, 1, 1);
    auto* drawer = new QHBoxLayout;
    drawer->addWidget(cbOpenDrawer);
    drawer->addWidget(cbDrawerPin);
    drawer->addWidget(new QLabel(tr("pulse"), this));
    drawer->addWidget(edDrawerOn);
    drawer->addWidget(new QLabel(tr("pause"), this));
    drawer->addWidget(edDrawerOff);
    drawer->addStretch(1);
    grid->addLayout(drawer, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // Connected only now: the first addItem already changes the current index, and UpdateControls
    // uses controls that did not exist at that point.
    connect(cbPrinter, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
    connect(cbOpenDrawer, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    UpdateControls();
}

// Disabled controls keep their contents, so going to None and back loses nothing that was typed.
void TReceiptPrinterOptions::UpdateControls()
{
    const auto kind = Kind(cbPrinter->currentData().toInt());
    const bool used = kind != Kind::None;
    for (QWidget* control : std::initializer_list<QWidget*>{lbAddress, edAddress, cbPaper, cbOpenDrawer})
        control->setEnabled(used);
    for (QWidget* control : std::initializer_list<QWidget*>{cbDrawerPin, edDrawerOn, edDrawerOff})
        control->setEnabled(used && cbOpenDrawer->isChecked());
    // What the address is for the kind chosen.
    switch (kind) {
    case Kind::Queue:
        edAddress->setPlaceholderText(tr("the queue's name, for example receipts"));
        break;
    case Kind::Network:
        edAddress->setPlaceholderText(tr("host or host:port, for example 192.168.1.50"));
        break;
    case Kind::Device:
        edAddress->setPlaceholderText(QStringLiteral("/dev/usb/lp0"));
        break;
    case Kind::None:
        edAddress->setPlaceholderText(QString());
        break;
    }
}

void TReceiptPrinterOptions::Load(const TReceiptPrinter& APrinter)
{
    // findData gives -1 for a kind that is not in the list, which max turns into 0, the None
    // entry.
    cbPrinter->setCurrentIndex(std::max(0, cbPrinter->findData(int(APrinter.Address.kind))));
    edAddress->setText(APrinter.Address.target);
    cbPaper->setCurrentIndex(APrinter.Narrow ? 1 : 0);
    cbOpenDrawer->setChecked(APrinter.OpenDrawer);
    cbDrawerPin->setCurrentIndex(APrinter.Pin == escpos::DrawerPin::Pin5 ? 1 : 0);
    edDrawerOn->setValue(APrinter.DrawerOnMs);
    edDrawerOff->setValue(APrinter.DrawerOffMs);
    UpdateControls();
}

bool TReceiptPrinterOptions::Check() const
{
    // Trimmed as in Value, so an address of spaces alone is refused. None passes whatever the
    // field holds.
    if (Kind(cbPrinter->currentData().toInt()) == Kind::None || !edAddress->text().trimmed().isEmpty())
        return true;
    // The placeholder that UpdateControls set for the kind doubles as the hint in the message, for
    // example /dev/usb/lp0 for a device file.
    ui::refuseInput(edAddress, tr("Type the receipt printer's address: %1.").arg(edAddress->placeholderText()));
    return false;
}

TReceiptPrinter TReceiptPrinterOptions::Value() const
{
    TReceiptPrinter printer;
    printer.Address.kind = Kind(cbPrinter->currentData().toInt());
    printer.Address.target = edAddress->text().trimmed();
    printer.Narrow = cbPaper->currentIndex() == 1;
    printer.OpenDrawer = cbOpenDrawer->isChecked();
    printer.Pin = cbDrawerPin->currentIndex() == 1 ? escpos::DrawerPin::Pin5 : escpos::DrawerPin::Pin2;
    printer.DrawerOnMs = edDrawerOn->value();
    printer.DrawerOffMs = edDrawerOff->value();
    return printer;
}
