/*
 * Asks for a file name and saves a report to it, as PDF from a text document or as a workbook from
 * a grid. Both functions go the same way: dialog, content, writing, then a message with the path.
 * Cancelling the dialog ends either one silently, while an exception from the writing is shown in
 * a box. Both share the remembered save folder, which is updated only after a successful save.
 */
#include "reports/ReportFiles.h"

#include "platform/ui/GridView.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/ui/SaveFolder.h"
#include "platform/xls/BiffWorkbook.h"
#include "platform/xls/ExportFileName.h"
#include "platform/xls/XlsxWorkbook.h"
#include "reports/ReportOutput.h"

#include <QDir>
#include <QFileDialog>
#include <QTextDocument>

#include <memory>

void SaveReportPdfAs(QWidget* AParent, const TReportPdfTexts& ATexts, const QString& AFileStem,
                     const std::function<void(QTextDocument&)>& ABuild)
{
    QFileDialog dialog(AParent, ATexts.Caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(ATexts.Filter);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(ui::saveFolder());
    dialog.selectFile(AFileStem + QStringLiteral(".pdf"));
    if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    QTextDocument document;
    // The report is built only once a file has been chosen, so a cancelled dialog costs no layout
    // work. ABuild runs outside the try block: what it throws goes on to the caller.
    ABuild(document);
    try {
        SaveReportPdf(document, fileName);
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(QString::fromUtf8(failure.what()));
        return;
    }
    ui::keepSaveFolder(fileName);
    ui::MessageBoxes::information(ATexts.Saved.arg(QDir::toNativeSeparators(fileName)));
}

void ExportReportToExcel(QWidget* AParent, const TReportExcelTexts& ATexts, const QString& AFileStem,
                         const ui::GridView& AGrid)
{
    QFileDialog dialog(AParent, ATexts.Caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({ATexts.XlsxFilter, ATexts.XlsFilter});
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.setDirectory(ui::saveFolder());
    dialog.selectFile(AFileStem + QStringLiteral(".xlsx"));
    if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The chosen filter decides the format, not the extension typed. The dialog's default suffix
    // is xlsx under either filter, so the name is given the matching extension afterwards.
    const bool xlsx = dialog.selectedNameFilter() == ATexts.XlsxFilter;
    const QString fileName = xls::withExtension(dialog.selectedFiles().constFirst(),
                                                xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
    // Both formats are filled and saved through the common Workbook interface, so the export below
    // is the same for either.
    std::unique_ptr<xls::Workbook> book;
    if (xlsx)
        book = std::make_unique<xls::XlsxWorkbook>(fileName);
    else
        book = std::make_unique<xls::BiffWorkbook>(fileName);
    ui::ProgressWindow progress(ATexts.Exporting.arg(QDir::toNativeSeparators(fileName)),
                                ui::ProgressWindow::WithCancel, AParent);
    // The progress window's answer is handed back to the export after each report of progress.
    // When exportTo returns false, the function leaves before save() and shows no message.
    if (!AGrid.exportTo(*book, [&progress](int done, int total) { return progress.step(done, total); }))
        return;
    progress.step();
    try {
        book->save();
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(QString::fromUtf8(failure.what()));
        return;
    }
    // Reached only after save() has returned normally, so a failed save leaves the remembered
    // folder as it was.
    ui::keepSaveFolder(fileName);
    ui::MessageBoxes::information(ATexts.Saved.arg(QDir::toNativeSeparators(fileName)));
}
