/*
 * Ignores its argument and does nothing, so null is fine.
 */
#include "app/scriptedRun.h"

void InstallScriptedRun(TfMain*)
{
}
