/*
 * Words a failed poll for the shop assistant, quoting the HTTP status when the service's message
 * carries one.
 */
#include "booths/serviceTrouble.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString ServiceTroubleText(const QString& AServiceMessage)
{
    // Static, so the pattern is built once. The closing word boundary allows exactly three digits:
    // "HTTP 503" yields 503, "HTTP 5031" no match.
    static const QRegularExpression status(QStringLiteral("\\bHTTP (\\d{3})\\b"));
    const QRegularExpressionMatch found = status.match(AServiceMessage);
    if (found.hasMatch())
        return QCoreApplication::translate("TfBooths", "The telephony service did not answer (HTTP %1). The booths keep "
                                                       "their state; the program tries again at the next refresh.")
            .arg(found.captured(1));
    return QCoreApplication::translate("TfBooths", "The telephony service did not answer. The booths keep their state; "
                                                   "the program tries again at the next refresh.");
}
