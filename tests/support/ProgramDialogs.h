#pragma once

#include "operators/operatorAddEdit.h"
#include "options/options.h"
#include "rates/editRate.h"
#include "rates/editRates.h"
#include "rates/ratesGroupAddEdit.h"

class TShop;

// The dialogs the program body makes beside the main window, each behind its global
// pointer while it lives.
struct ProgramDialogs
{
    explicit ProgramDialogs(TShop& AShop);
    ~ProgramDialogs();
    ProgramDialogs(const ProgramDialogs&) = delete;
    ProgramDialogs& operator=(const ProgramDialogs&) = delete;

    TfOptions Options;
    TfRatesGroupAddEdit RatesGroupAddEdit;
    TfEditRates EditRates;
    TfEditRate EditRate;
    TfOperatorAddEdit OperatorAddEdit;
};
