/*
 * Runs pdftotext with its output sent to standard output and returns that, allowing the tool 30
 * seconds to finish.
 */
#include "support/PdfText.h"

#include <QProcess>

QString pdfText(const QString& fileName)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", fileName, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return "pdftotext failed: " + QString::fromUtf8(pdftotext.readAllStandardError());
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
