/*
 * Lays a finished report out on numbered landscape pages and either writes them as PDF or shows
 * them in a modal preview. Both ways go through TReportPages, so the saved file and the preview
 * have the same page breaks and footer.
 */
#include "reports/ReportOutput.h"

#include "platform/rtf/PagedDocument.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PagePreview.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The margins the invoices are printed with; across the page, as a summary of a shop
// with purchasing figures has a dozen columns.
rtf::PageSetup ReportPaper()
{
    rtf::PageSetup paper;
    // Exchanging the sides turns the default upright page: 210 by 297 mm becomes 297 by 210.
    std::swap(paper.paperWidth, paper.paperHeight);
    return paper;
}

// "Page 2 of 3" at the foot of every page.
class TReportPages
{
public:
    explicit TReportPages(QTextDocument& ADocument)
        : FPages(ADocument, &FFooter, ReportPaper())
    {
        QTextCursor cursor(&FFooter);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
        QTextCharFormat small;
        small.setFontPointSize(8);
        cursor.insertText(QCoreApplication::translate("TfReports", "Page %1 of %2")
                              .arg(rtf::PagedDocument::pageNumberField, rtf::PagedDocument::pageCountField),
                          small);
        // Comes last, when the footer has its text, so callers of Pages() get pages already laid
        // out.
        FPages.layOut();
    }
    rtf::PagedDocument& Pages() { return FPages; }

private:
    // Must stay declared before FPages, which is given its address: members are built in this
    // order and destroyed in reverse.
    QTextDocument FFooter;
    rtf::PagedDocument FPages;
};

} // namespace

void SaveReportPdf(QTextDocument& ADocument, const QString& AFileName)
{
    TReportPages pages(ADocument);
    pages.Pages().writePdf(AFileName, ADocument.metaInformation(QTextDocument::DocumentTitle));
}

void PreviewReport(QTextDocument& ADocument, const QString& APdfFileName, QWidget* AParent)
{
    // Declared before the preview, which holds a pointer to these pages, so that they outlive it.
    TReportPages pages(ADocument);
    ui::PagePreview preview(AParent);
    preview.setPdfFileName(APdfFileName);
    preview.setPdfTitle(ADocument.metaInformation(QTextDocument::DocumentTitle));
    preview.setDocument(&pages.Pages());
    ui::ModalDialogs::exec(preview);
}
