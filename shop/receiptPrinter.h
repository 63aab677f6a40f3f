#pragma once

#include "platform/escpos/EscPosWriter.h"
#include "platform/escpos/RawPrinter.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

namespace settings {
class IniFile;
}

// The counter's thermal printer, kept in section "receipt" of this PC's settings file (a
// printer belongs to the counter it stands at, not to the shop's database): where its
// bytes go, its roll, and the cash drawer on its drawer port. No printer named: invoices
// and receipts go through the print preview, as on any printer.
class TReceiptPrinter
{
    Q_DECLARE_TR_FUNCTIONS(TReceiptPrinter)
public:
    escpos::PrinterAddress Address;
    bool Narrow = false;        // a 58 mm roll, else 80 mm
    bool OpenDrawer = false;    // a pulse to the cash drawer at each payment
    escpos::DrawerPin Pin = escpos::DrawerPin::Pin2;
    int DrawerOnMs = 100;
    int DrawerOffMs = 500;

    static constexpr int MaxDrawerMs = 510;

    static TReceiptPrinter Read(const settings::IniFile& AIni);
    void Write(settings::IniFile& AIni) const;

    bool Used() const { return Address.kind != escpos::PrinterAddress::Kind::None; }
    // Characters of the normal font on a line: 48 on 80 mm, 32 on 58 mm.
    int Columns() const { return Narrow ? 32 : 48; }
    // The code page of the language the program speaks: Cyrillic for Bulgarian and
    // Russian, else the Western one with the euro sign.
    static escpos::CodePage ShopCodePage();

    // Sends the bytes; the failure told as a shop assistant can act on it, empty when sent.
    QString Send(const QByteArray& ABytes) const;
    // Opens the cash drawer when the shop uses it; the failure as Send tells it.
    QString PulseDrawer() const;
};
