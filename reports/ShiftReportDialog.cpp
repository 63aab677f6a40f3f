/*
 * Shows the report of the given shifts in a dialog and offers it as a page, a receipt or a PDF.
 * The constructor fills FReport once from the shop's ini file and the shifts; the buttons then
 * derive their output from it, so screen, paper and file carry the same figures. The receipt goes
 * to the receipt printer if one is in use, otherwise to the print preview on roll paper.
 */
#include "reports/ShiftReportDialog.h"

#include "history/PrintPreview.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/MessageBoxes.h"
#include "reports/ReportFiles.h"
#include "shop/receiptPrinter.h"
#include "shop/shop.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The roll's 48 columns, as the thermal printer's normal font sets them.
constexpr int RollColumns = 48;

// The page setup of an 80 mm roll. The constant stands for 10 mm, so half of it makes margins of 5
// mm and leaves 70 mm for the text.
rtf::PageSetup RollPaper()
{
    rtf::PageSetup paper;
    paper.paperWidth = 80 * rtf::PageSetup::twipsPerMillimetre10 / 10;
    paper.marginLeft = paper.marginRight = rtf::PageSetup::twipsPerMillimetre10 / 2;
    paper.marginTop = paper.marginBottom = rtf::PageSetup::twipsPerMillimetre10 / 2;
    paper.continuous = true;
    return paper;
}

} // namespace

TfShiftReport::TfShiftReport(TShop& AShop, const QList<TShiftFigures>& AShifts, QWidget* AParent)
    : QDialog(AParent), FShop(AShop)
{
    setObjectName(QStringLiteral("TfShiftReport"));
    // Company name, address and shifts must be in FReport before Title() and Html() are called
    // below.
    const settings::IniFile ini(FShop.ShopFile(QStringLiteral(".ini")));
    FReport.CompanyName = ini.readString(QStringLiteral("invoice"), QStringLiteral("CompanyName"));
    FReport.CompanyAddress = ini.readString(QStringLiteral("invoice"), QStringLiteral("CompanyAddress"));
    FReport.Shifts = AShifts;
    setWindowTitle(FReport.Title());
    auto* layout = new QVBoxLayout(this);
    tbReport = new QTextBrowser(this);
    tbReport->setAccessibleName(FReport.Title());
    tbReport->setHtml(FReport.Html());
    tbReport->setMinimumSize(420, 420);
    layout->addWidget(tbReport);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Buttons with the action role don't close the dialog, so several outputs can be made in turn;
    // Close arrives as rejected.
    btnPrint = buttons->addButton(tr("&Print…"), QDialogButtonBox::ActionRole);
    btnReceipt = buttons->addButton(tr("Print &receipt"), QDialogButtonBox::ActionRole);
    btnSaveAsPdf = buttons->addButton(tr("Save as P&DF…"), QDialogButtonBox::ActionRole);
    connect(btnPrint, &QPushButton::clicked, this, &TfShiftReport::btnPrintClick);
    connect(btnReceipt, &QPushButton::clicked, this, &TfShiftReport::btnReceiptClick);
    connect(btnSaveAsPdf, &QPushButton::clicked, this, &TfShiftReport::btnSaveAsPdfClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfShiftReport::reject);
    layout->addWidget(buttons);
}

void TfShiftReport::btnPrintClick()
{
    fPrintPreview->PrintPage(FReport.Html(), FReport.FileStem() + QStringLiteral(".pdf"), FReport.Title());
}

void TfShiftReport::btnReceiptClick()
{
    // The printer settings are read from the ini file at every click, not kept from the dialog's
    // opening.
    const TReceiptPrinter printer = TReceiptPrinter::Read(settings::IniFile(FShop.ShopFile(QStringLiteral(".ini"))));
    if (printer.Used()) {
        // An empty string means that nothing failed. After a failure the error is shown and the
        // method still returns, without turning to the preview.
        const QString failure = printer.Send(FReport.Bytes(printer.Columns(), TReceiptPrinter::ShopCodePage()));
        if (!failure.isEmpty())
            ui::MessageBoxes::error(failure);
        return;
    }
    // The pre element and the fixed-width font keep the spaces that align the roll's columns.
    QString page = QStringLiteral("<pre style=\"font-family:'DejaVu Sans Mono'; font-size:7pt\">");
    // Each line is escaped, so that a character such as & or < in a name is printed and not read
    // as markup.
    for (const QString& line : FReport.RollLines(RollColumns))
        page += line.toHtmlEscaped() + QLatin1Char('\n');
    page += QStringLiteral("</pre>");
    fPrintPreview->PrintPage(page, FReport.FileStem() + QStringLiteral("-80mm.pdf"), FReport.Title(), RollPaper());
}

void TfShiftReport::btnSaveAsPdfClick()
{
    // The lambda may use this because SaveReportPdfAs calls it before returning and doesn't keep
    // it.
    SaveReportPdfAs(this, {tr("Save as PDF"), tr("PDF files (*.pdf)"), tr("The shift report is saved in %1.")},
                    FReport.FileStem(),
                    [this](QTextDocument& ADocument) { ADocument.setHtml(FReport.Html()); });
}
