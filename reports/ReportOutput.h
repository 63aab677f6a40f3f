#pragma once

#include <QString>

class QTextDocument;
class QWidget;

// Writes the report as a PDF file of A4 pages across, numbered at their foot; throws with
// a message the user can act on when the file cannot be written.
void SaveReportPdf(QTextDocument& ADocument, const QString& AFileName);

// Shows the report in the print preview, on the same pages, from where the user prints it
// or saves it as PDF (offered under APdfFileName); returns when the preview is closed.
void PreviewReport(QTextDocument& ADocument, const QString& APdfFileName, QWidget* AParent);
