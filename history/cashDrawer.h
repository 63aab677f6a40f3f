#pragma once

class TShop;

// Opens the cash drawer behind the counter's receipt printer, when the shop uses one,
// once a payment is stored. A drawer that does not open is told in a warning: the
// payment stays stored, and the drawer opens with its key.
void OpenCashDrawer(const TShop& AShop);
