/*
 * Reads the printer's settings anew at each call, then pulses the drawer; a text that comes back
 * is the failure to show.
 */
#include "history/cashDrawer.h"

#include "platform/settings/IniFile.h"
#include "platform/ui/MessageBoxes.h"
#include "shop/receiptPrinter.h"
#include "shop/shop.h"

void OpenCashDrawer(const TShop& AShop)
{
    const QString failure = TReceiptPrinter::Read(settings::IniFile(AShop.ShopFile(QStringLiteral(".ini")))).PulseDrawer();
    if (!failure.isEmpty())
        ui::MessageBoxes::warning(failure);
}
