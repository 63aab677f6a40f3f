#pragma once

#include "platform/rtf/TemplateFiller.h"

#include <QDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace db {
class DataSet;
}

// The invoice of one booth session: fills the shop's RTF template with the session's
// calls and the invoice texts of the settings file, lays it out on as many A4 pages as
// it needs and shows them modally, from where the operator prints them or closes the
// window. Created once at start and reused for every invoice.
class TfPrintPreview : public QDialog
{
    Q_OBJECT
public:
    // Where an invoice's files are: the folder with the templates and temp.rtf, and the
    // settings file with the "invoice" section.
    struct TInvoiceFiles
    {
        QString Folder;
        QString SettingsFile;
    };
    // The executable's folder and its name with ".ini".
    static TInvoiceFiles ExecutableFiles();

    explicit TfPrintPreview(QWidget* parent = nullptr);

    // Fills, lays out and shows the invoice; returns when the preview is closed. Failures
    // (template missing, a name the template uses that does not exist, temp.rtf not
    // written or read) are thrown before the window shows.
    void PrintInvoice(db::DataSet& ADataSet);
    void PrintInvoice(const rtf::RecordSource& ACalls, const QString& ADataSetName);

    void SetInvoiceFiles(const TInvoiceFiles& AFiles) { FFiles = AFiles; }

    // The zoom list's item for a zoom of the preview: fit modes first, then exactly
    // 50, 100, 150 or 200 percent; -1 (no item) for any other zoom.
    static int ZoomItemFor(QPrintPreviewWidget::ZoomMode AMode, bool AFitsHeight, qreal AZoomFactor);

    // Replaceable for tests: whether a printer is installed, and the print dialog
    // (true when the user confirms printing on the given printer).
    std::function<bool()> PrinterInstalled;
    std::function<bool(QPrinter&)> ExecPrintDialog;

    QWidget* pnlTop = nullptr;
    QLabel* lbZoom = nullptr;
    QComboBox* cbZoom = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;
    QPrintPreviewWidget* PrintPreview = nullptr;
    QTextDocument RxRichEdit;
    rtf::TemplateFiller ekRTF;

    // A template is outside input: past this many pages it is refused, not printed.
    static constexpr int MaxPages = 1000;
    void CreatePages();
    void cbZoomPropertiesEditValueChanged();
    void PrintPreviewZoomChange();
    void btnPrintClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void PrintPreviewBeginDoc();
    void PrintPreviewEndDoc();
    void PrintPreviewChange();
    void PrintPreviewBeforePrint();
    void PrintPreviewPrintProgress(int APage, int APages);
    void PrintPreviewAfterPrint();

    void LoadRichText(const QString& AFileName);
    // Every page, each reported to AProgress (page from 1, pages) once drawn.
    bool PaintPages(QPrinter& APrinter, const std::function<void(int, int)>& AProgress = {});
    bool Printable() const;
    qreal FitHeightZoom() const;

    TInvoiceFiles FFiles = ExecutableFiles();
    QPrinter FPreviewPrinter;
    QPrinter FPrinter;
    bool FBusy = false;
    int FPages = 0;
    qreal FFitHeightZoom = 0;   // the zoom "Page height" last set, 0 when another was chosen since
};

extern TfPrintPreview* fPrintPreview;
