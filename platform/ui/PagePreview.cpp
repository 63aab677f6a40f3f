/*
 * Shows the pages of a laid-out document in a preview widget and sends the same document to a
 * printer or a PDF file. The first setDocument makes the view and two printers; each call with a
 * document copies its page layout to both and has the view repaint through the document's own
 * paint. The zoom list and page number drive the view, while followZoom and followPage copy the
 * view's state back with signals blocked, so that neither direction sets off the other. The busy
 * flag spans a print run and holds off a second print or a save.
 */
#include "platform/ui/PagePreview.h"

#include "platform/rtf/PagedDocument.h"
#include "platform/ui/AccessibleNames.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/SaveFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

PagePreview::PagePreview(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowTitle(tr("Print preview"));
    topPanel = new QWidget(this);
    // At least the panel's 41 pixels; its two rows of controls take more and must not be squeezed.
    topPanel->setMinimumHeight(41);
    zoomLabel = new QLabel(tr("&Zoom:"), topPanel);
    zoomList = new QComboBox(topPanel);
    zoomList->addItems({tr("50%"), tr("100%"), tr("150%"), tr("200%"), tr("Page width"), tr("Page height"), tr("Whole page")});
    zoomLabel->setBuddy(zoomList);
    auto toolButton = [this](const QString& text, const QString& tip) {
        auto* button = new QToolButton(topPanel);
        button->setText(text);
        button->setToolTip(tip);
        // A text such as "|<" says nothing when read aloud, so the tip serves as the accessible
        // name too.
        button->setAccessibleName(tip);
        button->setAutoRaise(true);
        return button;
    };
    fitWidthButton = toolButton(tr("Fit &width"), tr("Fit the page's width"));
    fitPageButton = toolButton(tr("Fit p&age"), tr("Fit the whole page"));
    firstPageButton = toolButton(QStringLiteral("|<"), tr("First page"));
    previousPageButton = toolButton(QStringLiteral("<"), tr("Previous page"));
    pageNumber = new QSpinBox(topPanel);
    pageNumber->setAccessibleName(tr("Page"));
    pageNumber->setRange(1, 1);
    pageCountLabel = new QLabel(topPanel);
    nextPageButton = toolButton(QStringLiteral(">"), tr("Next page"));
    lastPageButton = toolButton(QStringLiteral(">|"), tr("Last page"));
    printButton = new QPushButton(tr("&Print"), topPanel);
    noPrinterLabel = new QLabel(tr("No printer is installed."), topPanel);
    noPrinterLabel->hide();
    saveButton = new QPushButton(tr("Save as P&DF"), topPanel);
    closeButton = new QPushButton(tr("&Close"), topPanel);
    for (QPushButton* button : {printButton, saveButton, closeButton})
        button->setFlat(true);
    printButton->setEnabled(false);   // until there are pages
    saveButton->setEnabled(false);

    // Two rows: a preview of a fixed width has no room for the page's controls, the
    // commands and the reason a print cannot be made side by side in every language.
    auto* rows = new QVBoxLayout(topPanel);
    auto* top = new QHBoxLayout;
    auto* commands = new QHBoxLayout;
    rows->addLayout(top);
    rows->addLayout(commands);
    for (QWidget* widget : std::initializer_list<QWidget*>{zoomLabel, zoomList, fitWidthButton, fitPageButton, firstPageButton,
                                                           previousPageButton, pageNumber, pageCountLabel, nextPageButton, lastPageButton})
        top->addWidget(widget);
    top->addStretch();
    commands->addStretch();
    for (QWidget* widget : std::initializer_list<QWidget*>{noPrinterLabel, printButton, saveButton, closeButton})
        commands->addWidget(widget);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topPanel);
    nameControlsByLabels(this);

    // The three functions are looked up in their members at each use, so a replacement set after
    // construction takes effect from the next call.
    printerInstalled = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    execPrintDialog = [this](QPrinter& chosen) {
        QPrintDialog dialog(&chosen, this);
        return ModalDialogs::exec(dialog) == QDialog::Accepted;
    };
    // A printer that reports no valid largest page gives 0, and print() then leaves a roll uncut.
    longestPage = [](const QPrinter& chosen) {
        const QPageSize largest = QPrinterInfo(chosen).maximumPhysicalPageSize();
        return largest.isValid() ? largest.size(QPageSize::Millimeter).height() : 0.0;
    };

    connect(zoomList, &QComboBox::currentIndexChanged, this, [this] { zoomListChanged(); });
    connect(fitWidthButton, &QToolButton::clicked, this, [this] { setZoomItem(PageWidth); });
    connect(fitPageButton, &QToolButton::clicked, this, [this] { setZoomItem(WholePage); });
    // The four page buttons only change the spin box; its handler below moves the view, and its
    // range keeps the steps between the first and the last page.
    connect(firstPageButton, &QToolButton::clicked, this, [this] { pageNumber->setValue(1); });
    connect(previousPageButton, &QToolButton::clicked, this, [this] { pageNumber->stepDown(); });
    connect(nextPageButton, &QToolButton::clicked, this, [this] { pageNumber->stepUp(); });
    connect(lastPageButton, &QToolButton::clicked, this, [this] { pageNumber->setValue(pageCount()); });
    // The view is moved only when it is on another page. followPage then reads the page back from
    // the view, so the number shown is the one the view really took.
    connect(pageNumber, &QSpinBox::valueChanged, this, [this](int page) {
        if (view && view->currentPage() != page)
            view->setCurrentPage(page);
        followPage();
    });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveAsPdf(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
}

PagePreview::~PagePreview() = default;

void PagePreview::createView()
{
    // The printing system is asked for its printers only when a first document is shown:
    // it costs the program's start-up dearly.
    if (view)
        return;
    previewPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    previewPrinter->setOutputFormat(QPrinter::PdfFormat);   // the pages as laid out, whatever the printer
    // Printing has a printer of its own: what the user picks in the print dialog must not change
    // the device the preview is laid out for.
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    view = new QPrintPreviewWidget(previewPrinter.get(), this);
    if (auto* graphics = view->findChild<QGraphicsView*>())
        graphics->setFrameShape(QFrame::NoFrame);
    static_cast<QVBoxLayout*>(layout())->addWidget(view, 1);
    connect(view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* device) { if (shown)
            shown->paint(*device); });
    // Scrolling can bring another page into view without the spin box, so the controls are brought
    // into line from here.
    connect(view, &QPrintPreviewWidget::previewChanged, this, [this] {
        followZoom();
        followPage();
    });
}

// With a null document the view stays but paints nothing, the page count is 0, and printing and
// saving are disabled.
void PagePreview::setDocument(rtf::PagedDocument* document)
{
    createView();
    shown = document;
    if (shown) {
        // The layout must be on the preview's printer before updatePreview, which paints the pages
        // on that printer.
        previewPrinter->setPageLayout(shown->pageLayout());
        printer->setPageLayout(shown->pageLayout());
    }
    view->updatePreview();
    followPage();
    updateActions();
}

int PagePreview::pageCount() const
{
    return shown ? shown->pageCount() : 0;
}

bool PagePreview::isPrintable() const
{
    return !busy && pageCount() > 0 && printerInstalled();
}

void PagePreview::updateActions()
{
    // Asked once, so that the button, its tip and the label agree. Each call asks again, so a
    // printer installed meanwhile is noticed at the next update.
    const bool installed = printerInstalled();
    printButton->setEnabled(!busy && pageCount() > 0 && installed);
    printButton->setToolTip(installed ? QString() : noPrinterLabel->text());
    noPrinterLabel->setVisible(!installed);
    saveButton->setEnabled(!busy && pageCount() > 0);
}

// Brings the page controls into line with the document and the view.
void PagePreview::followPage()
{
    // Without pages the controls still read 1 "of 1", and all four page buttons are disabled.
    const int pages = std::max(pageCount(), 1);
    // Narrowing the range can change the value: at page 5, a new document of 3 pages clamps it to
    // 3. Unblocked, that would run the handler and move the view in the middle of this update.
    const QSignalBlocker quiet(pageNumber);
    // The range comes before the value: with an old range of 1 to 3, page 7 of a new 10 would be
    // cut to 3.
    pageNumber->setRange(1, pages);
    if (view)
        pageNumber->setValue(view->currentPage());
    pageCountLabel->setText(tr("of %1").arg(pages));
    for (QToolButton* button : {firstPageButton, previousPageButton})
        button->setEnabled(pageNumber->value() > 1);
    for (QToolButton* button : {nextPageButton, lastPageButton})
        button->setEnabled(pageNumber->value() < pages);
}

// Each show event sets the zoom anew, replacing one chosen earlier. Before the first document
// there is no view, and only the list's item changes.
void PagePreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A roll of paper is read at its real size; a sheet is seen whole.
    setZoomItem(shown && shown->setup().continuous ? Zoom100 : WholePage);
    updateActions();
}

int PagePreview::zoomItemFor(QPrintPreviewWidget::ZoomMode mode, bool fitsHeight, qreal zoomFactor)
{
    if (mode == QPrintPreviewWidget::FitToWidth)
        return PageWidth;
    if (fitsHeight)
        return PageHeight;
    if (mode == QPrintPreviewWidget::FitInView)
        return WholePage;
    // Items count from 0 in steps of 50 percent: a factor of 1.5 gives 150, which matches item 2
    // (50 * 3), Zoom150. A factor of 1.25 matches none and gives -1. The tolerance absorbs
    // rounding in the factor.
    const qreal percent = zoomFactor * 100;
    for (int item = Zoom50; item <= Zoom200; ++item)
        if (qAbs(percent - 50 * (item + 1)) < 0.01)
            return item;
    return -1;
}

// Applies the zoom even when the item is already current, where the list itself would signal
// nothing. So "Fit page" works again after the view was zoomed some other way, and blocking the
// signal keeps a real change from being applied twice.
void PagePreview::setZoomItem(int item)
{
    {
        const QSignalBlocker quiet(zoomList);
        zoomList->setCurrentIndex(item);
    }
    zoomListChanged();
}

qreal PagePreview::fitHeightZoom() const
{
    // The view shows a page at zoom 1 as its printer pixels scaled from the printer's
    // resolution to the screen's.
    const auto* graphics = view->findChild<QGraphicsView*>();
    const qreal pageHeight = previewPrinter->pageLayout().fullRectPixels(previewPrinter->resolution()).height();
    if (!graphics || pageHeight <= 0)
        return 1;
    const qreal available = graphics->viewport()->height() * 0.96;   // room for the page's shadow
    // For example, an 11 inch page at 1200 dpi is 13200 pixels high. A viewport of 1100 pixels
    // leaves 1056, and 1056 / 13200 * 1200 / 96 gives zoom 1 on a 96 dpi screen, where 11 inches
    // are indeed 1056 pixels.
    return available / pageHeight * previewPrinter->logicalDpiY() / view->logicalDpiY();
}

void PagePreview::zoomListChanged()
{
    if (!view)
        return;
    const int item = zoomList->currentIndex();
    // Forgotten first, so that only the "Page height" case below leaves a value for followZoom to
    // recognise.
    fittedHeightZoom = 0;
    switch (item) {
    case Zoom50:
    case Zoom100:
    case Zoom150:
    case Zoom200:
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        // Zoom50 is 0 and gives 0.5; Zoom200 is 3 and gives 2.
        view->setZoomFactor(0.5 * (item + 1));
        break;
    case PageWidth:
        view->setZoomMode(QPrintPreviewWidget::FitToWidth);
        break;
    case PageHeight:
        // The view has no mode for this fit, so it is a custom zoom computed once for the present
        // viewport height. It does not follow a later resize; choosing a zoom item computes it
        // again.
        fittedHeightZoom = fitHeightZoom();
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(fittedHeightZoom);
        break;
    case WholePage:
        view->setZoomMode(QPrintPreviewWidget::FitInView);
        break;
    default:
        return;
    }
    followZoom();
}

// Needs the view, so it may be called only after the first setDocument.
void PagePreview::followZoom()
{
    const qreal zoom = view->zoomFactor();
    // A custom zoom counts as "Page height" only while the factor is still the one set for it;
    // once the view is zoomed further, the list falls back to a percentage or to no item.
    const bool fitsHeight = fittedHeightZoom > 0 && view->zoomMode() == QPrintPreviewWidget::CustomZoom && qFuzzyCompare(zoom, fittedHeightZoom);
    // Unblocked, showing the item would run zoomListChanged and set the view's zoom again.
    const QSignalBlocker quiet(zoomList);
    zoomList->setCurrentIndex(zoomItemFor(view->zoomMode(), fitsHeight, zoom));
}

void PagePreview::print()
{
    if (busy || !shown)
        return;
    // Set afresh for each run, since the dialog or a roll cut in an earlier run may have left
    // another layout on this printer.
    printer->setPageLayout(shown->pageLayout());
    if (!execPrintDialog(*printer))
        return;
    emit printStarting();
    // Listeners to pagePrinted run in the middle of the paint; while busy is set, a print or save
    // they let through returns at once.
    busy = true;
    updateActions();
    // A roll longer than the printer's paper can be is cut into pages it can print.
    const qreal longest = shown->setup().continuous ? longestPage(*printer) : 0;
    // Cutting changes the document's own layout, so the printer needs the new page layout before
    // painting.
    if (longest > 0) {
        shown->layOut(longest);
        printer->setPageLayout(shown->pageLayout());
    }
    const bool printed = shown->paint(*printer, [this](int page, int pages) { emit pagePrinted(page, pages); });
    // The preview shows this same document, so it is laid out again without the printer's limit.
    if (longest > 0)
        shown->layOut();
    busy = false;
    // Sent for a failed run as well, so that whoever reacted to printStarting can finish before
    // the error box opens.
    emit printFinished();
    updateActions();
    if (!printed)
        MessageBoxes::error(tr("Cannot print on \"%1\".").arg(printer->printerName()));
}

void PagePreview::saveAsPdf()
{
    if (busy || !shown)
        return;
    QFileDialog dialog(this, tr("Save as PDF"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(saveFolder());
    dialog.selectFile(pdfName);
    if (ModalDialogs::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    // writePdf has already reported a failure, and the folder is remembered only after a
    // successful write.
    if (!writePdf(fileName))
        return;
    keepSaveFolder(fileName);
    MessageBoxes::information(tr("The document is saved in %1.").arg(QDir::toNativeSeparators(fileName)));
}

bool PagePreview::writePdf(const QString& fileName)
{
    // An exception ends here as a message and false, so callers need only test the result. Without
    // a document the result is false with no message.
    try {
        if (shown)
            shown->writePdf(fileName, pdfTitle);
        return shown != nullptr;
    } catch (const std::exception& failure) {
        MessageBoxes::error(QString::fromUtf8(failure.what()));
        return false;
    }
}

} // namespace ui
