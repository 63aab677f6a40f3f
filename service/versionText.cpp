/*
 * Returns the version text fixed at build time by the DIALNOOK_VERSION macro.
 */
#include "service/versionText.h"

QString GetFileVersionText()
{
    return QStringLiteral(DIALNOOK_VERSION);
}
