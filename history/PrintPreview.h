#pragma once

#include "history/InvoiceSession.h"
#include "platform/rtf/PageSetup.h"
#include "platform/rtf/PagedDocument.h"
#include "platform/rtf/TemplateFiller.h"
#include "platform/ui/PagePreview.h"

#include <QTextDocument>
#include <functional>
#include <memory>

namespace db {
class DataSet;
}
namespace settings {
class IniFile;
}
class TReceiptPrinter;

// The invoice of one booth session: fills the shop's RTF template with the session's
// calls, the session itself and the invoice texts of the settings file, lays it out on
// the template's paper and shows it modally, from where the operator prints it, saves it
// as PDF or closes the window. Created once at start and reused for every invoice.
class TfPrintPreview : public ui::PagePreview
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
    // written or read) are thrown before the window shows. The session of the calls gets
    // its invoice number at its first invoice; later ones are marked as copies.
    void PrintInvoice(db::DataSet& ADataSet);
    // ASession is asked for once the template is found.
    void PrintInvoice(const rtf::RecordSource& ACalls, const QString& ADataSetName,
                      const std::function<TInvoiceSession()>& ASession = {});

    // A page the program writes itself (HTML, a call's detail) on A4 or the paper given,
    // shown, printed and saved as PDF as an invoice is; returns when the preview is closed.
    void PrintPage(const QString& AHtml, const QString& APdfFileName, const QString& ATitle,
                   const rtf::PageSetup& APaper = {});

    void SetInvoiceFiles(const TInvoiceFiles& AFiles) { FFiles = AFiles; }
    // The template for the currency: the file the settings name ("EuroTemplate",
    // "LocalTemplate"; a name without a folder is in the program's folder), else
    // invoice-euro.rtf or invoice-local.rtf. Throws when the file is not there.
    QString TemplateFile(const settings::IniFile& AIni, bool AUseEuro) const;

    QWidget* pnlTop = nullptr;
    QLabel* lbZoom = nullptr;
    QComboBox* cbZoom = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;
    QPrintPreviewWidget* PrintPreview = nullptr;   // made with the first invoice
    QTextDocument RxRichEdit;
    QTextDocument RxFooter;                        // the template's page footer
    rtf::PageSetup Paper;                          // the template's paper
    rtf::TemplateFiller ekRTF;

    // A template is outside input: past this many pages it is refused, not printed.
    static constexpr int MaxPages = 1000;
    void CreatePages();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    // The window manager frames a window after it is shown: the frame is then known, and
    // the window is fitted again so that, frame included, it is the work area.
    void moveEvent(QMoveEvent* event) override;

private:
    void FormShow();
    QSize FrameSize() const;
    void PrintPreviewBeginDoc();
    void PrintPreviewEndDoc();
    void PrintPreviewChange();
    void PrintPreviewBeforePrint();
    void PrintPreviewPrintProgress(int APage, int APages);
    void PrintPreviewAfterPrint();

    static double CallsTotal(const rtf::RecordSource& ACalls, bool AUseEuro);
    void AddSessionValues(const TInvoiceSession& ASession, double ACallsTotal, const QString& ASign);
    QString PaymentText(const TInvoiceSession& ASession, const QString& ASign) const;
    void LoadRichText(const QString& AFileName);
    // The invoice as a receipt on the counter's thermal printer; throws a plain failure
    // when the printer does not take it.
    void PrintReceipt(const TReceiptPrinter& APrinter, const rtf::RecordSource& ACalls, const TInvoiceSession& ASession,
                      bool AUseEuro, const QString& ASign, const settings::IniFile& AIni) const;

    TInvoiceFiles FFiles = ExecutableFiles();
    std::unique_ptr<rtf::PagedDocument> FPages;
    bool FCreating = false;
    QSize FFittedFrame{-1, -1};   // the frame size FormShow last fitted to
};

extern TfPrintPreview* fPrintPreview;
