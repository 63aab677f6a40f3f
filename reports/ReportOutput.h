#pragma once

#include <QString>

class QTextDocument;
class QWidget;

// Writes the report as a PDF file of A4 pages across; throws with a message the user can act on when
// the file cannot be written.
void SaveReportPdf(const QTextDocument& ADocument, const QString& AFileName);

// Shows the report in a print preview, on as many A4 pages across as it needs, from where the
// user prints it; returns when the preview is closed.
void PreviewReport(const QTextDocument& ADocument, QWidget* AParent);
