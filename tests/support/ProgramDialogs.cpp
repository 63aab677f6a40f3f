/*
 * Builds the dialogs on one shop and then publishes their addresses in the global pointers; the
 * destructor clears those before the members themselves are destroyed.
 */
#include "support/ProgramDialogs.h"

ProgramDialogs::ProgramDialogs(TShop& AShop)
    : Options(AShop), RatesGroupAddEdit(AShop), EditRates(AShop), EditRate(AShop), OperatorAddEdit(AShop)
{
    fOptions = &Options;
    fRatesGroupAddEdit = &RatesGroupAddEdit;
    fEditRates = &EditRates;
    fEditRate = &EditRate;
    fOperatorAddEdit = &OperatorAddEdit;
}

ProgramDialogs::~ProgramDialogs()
{
    fOptions = nullptr;
    fRatesGroupAddEdit = nullptr;
    fEditRates = nullptr;
    fEditRate = nullptr;
    fOperatorAddEdit = nullptr;
}
