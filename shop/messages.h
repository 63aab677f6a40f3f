#pragma once

// Notifications between windows, numbered as the windows have always known them.
constexpr int WM_USER = 0x0400;
constexpr int WM_CURRENCY_CHANGED = WM_USER;           // local currency or exchange rate changed
constexpr int WM_DATABASE_EVENT = WM_USER + 1;         // wParam 100 for "ChangedCalls", 101 for "ChangedRates"
constexpr int WM_CREDIT_CURRENCY_CHANGED = WM_USER + 2;
constexpr int CHANGED_CALLS_PARAM = 100;
constexpr int CHANGED_RATES_PARAM = 101;            // wParam of WM_DATABASE_EVENT for "ChangedRates"
