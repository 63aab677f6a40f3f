/*
 * Keeps the counter printer's settings in one section of the settings file and sends it receipts
 * and drawer pulses. Read and Write share the section, the keys and the table of kind names, so a
 * change to one of these has to suit both. Sending goes through escpos::sendRaw, whose failure
 * text is empty on success; Send and PulseDrawer keep that convention and wrap a failure in words
 * for the counter.
 */
#include "shop/receiptPrinter.h"

#include "platform/settings/IniFile.h"

#include <QLocale>
#include <algorithm>

namespace {

const QString Section = QStringLiteral("receipt");

// Kind::None has no row: Write then stores an empty name, which matches nothing when read back.
struct TKindName
{
    escpos::PrinterAddress::Kind Kind;
    const char* Name;
};
// As the settings file spells them, for a shop that edits it by hand.
constexpr TKindName KindNames[] = {{escpos::PrinterAddress::Kind::Queue, "queue"},
                                   {escpos::PrinterAddress::Kind::Network, "network"},
                                   {escpos::PrinterAddress::Kind::Device, "device"}};

// Holds a pulse time between 2 and 510 ms, whatever was typed: 0 becomes 2 and 900 becomes 510.
int DrawerMs(const settings::IniFile& AIni, const QString& AKey, int ADefault)
{
    return std::clamp(AIni.readInteger(Section, AKey, ADefault), 2, TReceiptPrinter::MaxDrawerMs);
}

} // namespace

TReceiptPrinter TReceiptPrinter::Read(const settings::IniFile& AIni)
{
    TReceiptPrinter printer;
    const QString kind = AIni.readString(Section, QStringLiteral("Printer")).trimmed();
    for (const TKindName& named : KindNames)
        if (kind.compare(QLatin1String(named.Name), Qt::CaseInsensitive) == 0)
            printer.Address.kind = named.Kind;
    printer.Address.target = AIni.readString(Section, QStringLiteral("Address")).trimmed();
    // An address is what makes a printer: a kind named without one counts as none, so Used() is
    // false and no drawer pulse is sent.
    if (printer.Address.target.isEmpty())
        printer.Address.kind = escpos::PrinterAddress::Kind::None;
    // Just 58 means the narrow roll; any other number is taken as 80 mm.
    printer.Narrow = AIni.readInteger(Section, QStringLiteral("PaperMm"), 80) == 58;
    printer.OpenDrawer = AIni.readBool(Section, QStringLiteral("OpenDrawer"), false);
    printer.Pin = AIni.readInteger(Section, QStringLiteral("DrawerPin"), 2) == 5 ? escpos::DrawerPin::Pin5
                                                                                   : escpos::DrawerPin::Pin2;
    // The defaults passed here are the members' own initial values, 100 and 500 ms.
    printer.DrawerOnMs = DrawerMs(AIni, QStringLiteral("DrawerOnMs"), printer.DrawerOnMs);
    printer.DrawerOffMs = DrawerMs(AIni, QStringLiteral("DrawerOffMs"), printer.DrawerOffMs);
    return printer;
}

void TReceiptPrinter::Write(settings::IniFile& AIni) const
{
    QString kind;
    for (const TKindName& named : KindNames)
        if (named.Kind == Address.kind)
            kind = QLatin1String(named.Name);
    AIni.writeStrings(Section, {{QStringLiteral("Printer"), kind},
                                {QStringLiteral("Address"), Address.target.trimmed()},
                                {QStringLiteral("PaperMm"), Narrow ? QStringLiteral("58") : QStringLiteral("80")},
                                {QStringLiteral("OpenDrawer"), OpenDrawer ? QStringLiteral("1") : QStringLiteral("0")},
                                {QStringLiteral("DrawerPin"), Pin == escpos::DrawerPin::Pin5 ? QStringLiteral("5") : QStringLiteral("2")},
                                {QStringLiteral("DrawerOnMs"), QString::number(DrawerOnMs)},
                                {QStringLiteral("DrawerOffMs"), QString::number(DrawerOffMs)}});
}

escpos::CodePage TReceiptPrinter::ShopCodePage()
{
    return QLocale().script() == QLocale::CyrillicScript ? escpos::CodePage::Pc866 : escpos::CodePage::Pc858;
}

QString TReceiptPrinter::Send(const QByteArray& ABytes) const
{
    const QString failure = escpos::sendRaw(Address, ABytes);
    if (failure.isEmpty())
        return {};
    // Both texts go in with one arg call, so a "%2" inside the address is not taken for a place to
    // fill.
    return tr("The receipt printer \"%1\" did not take the receipt: %2.\r\nCheck that it is on, has paper and is"
              " connected, or choose it again in Options, Invoice.")
        .arg(Address.target, failure);
}

QString TReceiptPrinter::PulseDrawer() const
{
    // A shop without a printer or without a drawer is no failure, so the answer is empty as after
    // a pulse.
    if (!Used() || !OpenDrawer)
        return {};
    escpos::EscPosWriter drawer(ShopCodePage());
    drawer.initialise().drawerPulse(Pin, DrawerOnMs, DrawerOffMs);
    const QString failure = escpos::sendRaw(Address, drawer.bytes());
    if (failure.isEmpty())
        return {};
    // The text tells the operator that the payment is stored, so PulseDrawer belongs after the
    // payment's commit.
    return tr("The payment is stored, but the cash drawer did not open: the receipt printer \"%1\" did not answer"
              " (%2). Open the drawer with its key.")
        .arg(Address.target, failure);
}
