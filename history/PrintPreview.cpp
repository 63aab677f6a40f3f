#include "history/PrintPreview.h"

#include "platform/rtf/DataSetRecords.h"
#include "platform/rtf/PageRenderer.h"
#include "platform/rtf/Reader.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/ListCodec.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>
#include <stdexcept>

TfPrintPreview* fPrintPreview = nullptr;

namespace {

const QString caption = QStringLiteral("Print preview");
const QString invoiceSection = QStringLiteral("invoice");
constexpr int wholePageItem = 6;
constexpr qreal paperMargin = 10;   // millimetres on every side of the A4 page
const QSizeF printableArea(210 - 2 * paperMargin, 297 - 2 * paperMargin);

void setUpA4(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(paperMargin, paperMargin, paperMargin, paperMargin), QPageLayout::Millimeter);
}

} // namespace

TfPrintPreview::TInvoiceFiles TfPrintPreview::ExecutableFiles()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return {executable.absolutePath(), executable.absolutePath() + QLatin1Char('/') + executable.completeBaseName() + QStringLiteral(".ini")};
}

TfPrintPreview::TfPrintPreview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(caption);
    setFont(QFont(QStringLiteral("Verdana")));
    setUpA4(FPreviewPrinter);
    setUpA4(FPrinter);

    pnlTop = new QWidget(this);
    pnlTop->setFixedHeight(41);
    lbZoom = new QLabel(QStringLiteral("&Zoom:"), pnlTop);
    cbZoom = new QComboBox(pnlTop);
    cbZoom->addItems({QStringLiteral("50%"), QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%"),
                      QStringLiteral("Page width"), QStringLiteral("Page height"), QStringLiteral("Whole page")});
    lbZoom->setBuddy(cbZoom);
    btnPrint = new QPushButton(QStringLiteral("&Print"), pnlTop);
    btnClose = new QPushButton(QStringLiteral("&Close"), pnlTop);
    btnPrint->setFlat(true);
    btnClose->setFlat(true);
    auto* top = new QHBoxLayout(pnlTop);
    top->addWidget(lbZoom);
    top->addWidget(cbZoom);
    top->addStretch();
    top->addWidget(btnPrint);
    top->addWidget(btnClose);

    PrintPreview = new QPrintPreviewWidget(&FPreviewPrinter, this);
    if (auto* view = PrintPreview->findChild<QGraphicsView*>())
        view->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(PrintPreview, 1);

    PrinterInstalled = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    ExecPrintDialog = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };

    connect(cbZoom, &QComboBox::currentIndexChanged, this, [this] { cbZoomPropertiesEditValueChanged(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(PrintPreview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { PaintPages(*printer); });
    connect(PrintPreview, &QPrintPreviewWidget::previewChanged, this, [this] { PrintPreviewZoomChange(); });
}

void TfPrintPreview::PrintInvoice(db::DataSet& ADataSet)
{
    ADataSet.first();
    const rtf::DataSetRecords calls(ADataSet);
    // Both callers name their calls query dsetCalls, the name the templates use.
    PrintInvoice(calls, ADataSet.objectName().isEmpty() ? QStringLiteral("dsetCalls") : ADataSet.objectName());
}

void TfPrintPreview::PrintInvoice(const rtf::RecordSource& ACalls, const QString& ADataSetName)
{
    const settings::IniFile ini(FFiles.SettingsFile);
    const QStringList disclaimer = settings::decodeList(ini.readString(invoiceSection, QStringLiteral("Disclaimer")));
    ekRTF.clearValues();
    const bool useEuro = ini.readBool(invoiceSection, QStringLiteral("UseEuro"), true);
    const QString templateFile = FFiles.Folder + (useEuro ? QStringLiteral("/invoice-euro.rtf") : QStringLiteral("/invoice-local.rtf"));
    for (const QString& key : {QStringLiteral("CurrencySign"), QStringLiteral("CompanyName"), QStringLiteral("CompanyAddress")})
        ekRTF.addValue(key, ini.readString(invoiceSection, key));
    QString lines;
    for (const QString& line : disclaimer)
        lines += line + QStringLiteral("\r\n");
    ekRTF.addValue(QStringLiteral("Disclaimer"), lines);

    ekRTF.clearDataSets();
    ekRTF.addDataSet(ADataSetName, ACalls);
    const QString filled = FFiles.Folder + QStringLiteral("/temp.rtf");
    try {
        ekRTF.fillFile(templateFile, filled);
    } catch (...) {
        ekRTF.clearDataSets();
        throw;
    }
    ekRTF.clearDataSets();   // the calls belong to the caller
    LoadRichText(filled);
    CreatePages();
    exec();
}

void TfPrintPreview::LoadRichText(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read \"%1\": %2").arg(AFileName, file.errorString()).toStdString());
    rtf::readRtf(file.readAll(), RxRichEdit);
}

void TfPrintPreview::CreatePages()
{
    PrintPreviewBeginDoc();
    // The document ends also when laying out fails, so the window is never left busy.
    const auto endDoc = qScopeGuard([this] { PrintPreviewEndDoc(); });
    FPages = 0;
    const int pages = rtf::PageRenderer::layOut(RxRichEdit, printableArea);
    if (pages > MaxPages)
        throw std::runtime_error(QStringLiteral("The invoice would take %1 pages, more than the %2 that can be printed.")
                                     .arg(pages).arg(MaxPages).toStdString());
    FPages = pages;
    PrintPreview->updatePreview();
    PrintPreviewChange();
}

bool TfPrintPreview::PaintPages(QPrinter& APrinter, const std::function<void(int, int)>& AProgress)
{
    QPainter painter;
    if (!painter.begin(&APrinter))
        return false;
    const QRectF target(QPointF(0, 0), APrinter.pageRect(QPrinter::DevicePixel).size());
    for (int page = 0; page < FPages; ++page) {
        if (page > 0 && !APrinter.newPage())
            return false;
        rtf::PageRenderer::drawPage(RxRichEdit, page, painter, target);
        if (AProgress)
            AProgress(page + 1, FPages);
    }
    return true;
}

bool TfPrintPreview::Printable() const
{
    return PrinterInstalled() && PrintPreview->pageCount() >= 1;
}

void TfPrintPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfPrintPreview::FormShow()
{
    {
        const QSignalBlocker quiet(cbZoom);
        cbZoom->setCurrentIndex(wholePageItem);
    }
    cbZoomPropertiesEditValueChanged();
    if (const QScreen* area = screen()) {
        setFixedSize(area->availableGeometry().size());
        move(area->availableGeometry().topLeft());
    }
}

int TfPrintPreview::ZoomItemFor(QPrintPreviewWidget::ZoomMode AMode, bool AFitsHeight, qreal AZoomFactor)
{
    if (AMode == QPrintPreviewWidget::FitToWidth)
        return 4;
    if (AFitsHeight)
        return 5;
    if (AMode == QPrintPreviewWidget::FitInView)
        return 6;
    const qreal percent = AZoomFactor * 100;
    for (int item = 0; item < 4; ++item)
        if (qAbs(percent - 50 * (item + 1)) < 0.01)
            return item;
    return -1;
}

qreal TfPrintPreview::FitHeightZoom() const
{
    // The preview shows a page at zoom 1 as its printer pixels scaled from the printer's
    // resolution to the screen's.
    const auto* view = PrintPreview->findChild<QGraphicsView*>();
    const qreal pageHeight = FPreviewPrinter.pageLayout().fullRectPixels(FPreviewPrinter.resolution()).height();
    if (!view || pageHeight <= 0)
        return 1;
    const qreal available = view->viewport()->height() * 0.96;   // room for the page's shadow
    return available / pageHeight * FPreviewPrinter.logicalDpiY() / PrintPreview->logicalDpiY();
}

void TfPrintPreview::cbZoomPropertiesEditValueChanged()
{
    const int item = cbZoom->currentIndex();
    FFitHeightZoom = 0;
    switch (item) {
    case 0:
    case 1:
    case 2:
    case 3:
        PrintPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        PrintPreview->setZoomFactor(0.5 * (item + 1));
        break;
    case 4:
        PrintPreview->setZoomMode(QPrintPreviewWidget::FitToWidth);
        break;
    case 5:
        FFitHeightZoom = FitHeightZoom();
        PrintPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        PrintPreview->setZoomFactor(FFitHeightZoom);
        break;
    case wholePageItem:
        PrintPreview->setZoomMode(QPrintPreviewWidget::FitInView);
        break;
    default:
        return;
    }
    PrintPreviewZoomChange();
}

void TfPrintPreview::PrintPreviewZoomChange()
{
    const qreal zoom = PrintPreview->zoomFactor();
    const bool fitsHeight = FFitHeightZoom > 0 && PrintPreview->zoomMode() == QPrintPreviewWidget::CustomZoom && qFuzzyCompare(zoom, FFitHeightZoom);
    const QSignalBlocker quiet(cbZoom);
    cbZoom->setCurrentIndex(ZoomItemFor(PrintPreview->zoomMode(), fitsHeight, zoom));
}

void TfPrintPreview::btnPrintClick()
{
    if (FBusy || !ExecPrintDialog(FPrinter))
        return;
    PrintPreviewBeforePrint();
    FBusy = true;
    const bool printed = PaintPages(FPrinter, [this](int APage, int APages) { PrintPreviewPrintProgress(APage, APages); });
    FBusy = false;
    PrintPreviewAfterPrint();
    if (!printed)
        ui::MessageBoxes::error(QStringLiteral("Cannot print on \"%1\".").arg(FPrinter.printerName()));
}

void TfPrintPreview::btnCloseClick()
{
    close();
}

void TfPrintPreview::PrintPreviewBeginDoc()
{
    FBusy = true;
    setWindowTitle(caption + QStringLiteral(" - Creating pages..."));
    btnPrint->setEnabled(false);
}

void TfPrintPreview::PrintPreviewChange()
{
    if (FBusy)
        QCoreApplication::processEvents();
    else
        btnPrint->setEnabled(Printable());
}

void TfPrintPreview::PrintPreviewEndDoc()
{
    FBusy = false;
    setWindowTitle(caption);
    btnPrint->setEnabled(Printable());
}

void TfPrintPreview::PrintPreviewBeforePrint()
{
    setWindowTitle(caption + QStringLiteral(" - Preparing to print..."));
    setCursor(Qt::WaitCursor);
    btnPrint->setEnabled(false);
}

void TfPrintPreview::PrintPreviewPrintProgress(int APage, int APages)
{
    setWindowTitle(QString::asprintf("%s - Printing page %d of %d (%%%d done)...", qPrintable(caption), APage, APages, APage * 100 / APages));
    repaint();
}

void TfPrintPreview::PrintPreviewAfterPrint()
{
    setWindowTitle(caption);
    unsetCursor();
    btnPrint->setEnabled(Printable());
}
