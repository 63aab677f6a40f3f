#include "reports/ReportOutput.h"

#include "platform/ui/ModalDialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <stdexcept>

namespace {

// The margins the invoices are printed with; across the page, as a summary of a shop
// with purchasing figures has a dozen columns.
const QPageLayout ReportPage(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);

} // namespace

void SaveReportPdf(const QTextDocument& ADocument, const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QCoreApplication::translate("TfReports", "Cannot write \"%1\": %2.")
                                     .arg(AFileName, file.errorString())
                                     .toStdString());
    QPdfWriter writer(&file);
    writer.setPageLayout(ReportPage);
    writer.setTitle(ADocument.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("Dialnook Pro"));
    ADocument.print(&writer);
}

void PreviewReport(const QTextDocument& ADocument, QWidget* AParent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportPage);
    QPrintPreviewDialog preview(&printer, AParent);
    preview.setWindowTitle(QCoreApplication::translate("TfReports", "Print preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&ADocument](QPrinter* APrinter) { ADocument.print(APrinter); });
    ui::ModalDialogs::exec(preview);
}
