#pragma once

#include <QDialog>
#include <QPrintPreviewWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace rtf {
class PagedDocument;
}

namespace ui {

// A print preview of a document laid out on pages: page by page navigation, a zoom list
// (with fit to the page's width, height or the whole page), printing on a printer chosen
// in the print dialog (or the reason why not, when no printer is installed) and saving as
// a PDF file of the same pages.
class PagePreview : public QDialog
{
    Q_OBJECT
public:
    enum ZoomItem { Zoom50, Zoom100, Zoom150, Zoom200, PageWidth, PageHeight, WholePage };

    explicit PagePreview(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~PagePreview() override;

    // Shows the pages of a laid out document; it must stay alive while it is shown.
    void setDocument(rtf::PagedDocument* document);
    rtf::PagedDocument* document() const { return shown; }
    // The name "Save as PDF" offers, and the title written into the PDF.
    void setPdfFileName(const QString& fileName) { pdfName = fileName; }
    void setPdfTitle(const QString& title) { pdfTitle = title; }

    int pageCount() const;
    bool isPrintable() const;

    // The zoom list's item for a zoom of the view: fit modes first, then exactly 50, 100,
    // 150 or 200 percent; -1 (no item) for any other zoom.
    static int zoomItemFor(QPrintPreviewWidget::ZoomMode mode, bool fitsHeight, qreal zoomFactor);
    void setZoomItem(int item);
    // Shows the view's zoom in the list; the view tells of no change of its zoom.
    void followZoom();

    // Asks for a printer, then prints every page on it; nothing when busy or cancelled.
    void print();
    // Asks for a file name, then writes every page into it as PDF.
    void saveAsPdf();
    // Writes every page as PDF; false after saying why it could not.
    bool writePdf(const QString& fileName);

    // Replaceable for tests: whether a printer is installed, the print dialog (true when
    // the user confirms printing on the printer), and the longest page in millimetres a
    // printer's paper can be (0: no limit).
    std::function<bool()> printerInstalled;
    std::function<bool(QPrinter&)> execPrintDialog;
    std::function<qreal(const QPrinter&)> longestPage;

    QWidget* topPanel = nullptr;
    QLabel* zoomLabel = nullptr;
    QComboBox* zoomList = nullptr;
    QToolButton* fitWidthButton = nullptr;
    QToolButton* fitPageButton = nullptr;
    QToolButton* firstPageButton = nullptr;
    QToolButton* previousPageButton = nullptr;
    QSpinBox* pageNumber = nullptr;
    QLabel* pageCountLabel = nullptr;
    QToolButton* nextPageButton = nullptr;
    QToolButton* lastPageButton = nullptr;
    QPushButton* printButton = nullptr;
    QLabel* noPrinterLabel = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPrintPreviewWidget* view = nullptr;   // made with the first document

signals:
    void printStarting();
    void pagePrinted(int page, int pages);
    void printFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createView();
    void zoomListChanged();
    void followPage();
    void updateActions();
    qreal fitHeightZoom() const;

    rtf::PagedDocument* shown = nullptr;
    std::unique_ptr<QPrinter> previewPrinter;
    std::unique_ptr<QPrinter> printer;
    QString pdfName;
    QString pdfTitle;
    bool busy = false;
    qreal fittedHeightZoom = 0;   // the zoom "Page height" last set, 0 when another was chosen since
};

} // namespace ui
