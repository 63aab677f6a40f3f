#pragma once

#include "shop/checkoutTotals.h"

#include <optional>

namespace ui {
class MoneyEdit;
}

// What the customer handed over, as typed in AEdit against what ATotals ask, in ACurrency:
// an empty box is nothing paid when nothing is to pay. A number out of range, or below what
// is to pay, is refused in the box (its focus and a box that says why): nullopt.
std::optional<double> AmountPaid(ui::MoneyEdit& AEdit, const TCheckoutTotals& ATotals, const QString& ACurrency);
