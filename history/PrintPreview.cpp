/*
 * Turns a session's calls into an invoice, shown in a modal preview or sent as text to a thermal
 * printer. PrintInvoice settles currency and template, has ekRTF fill the template into temp.rtf,
 * reads that into RxRichEdit and RxFooter, lays out the pages and runs the window. PrintPage joins
 * the same path at the layout step with HTML of its own. The two texts, Paper, FPages and ekRTF
 * are kept from one document to the next, so the old pages must be let go before the texts change.
 * The remaining methods keep the title, print button and window size in step.
 */
#include "history/PrintPreview.h"

#include "history/callDestinations.h"
#include "history/thermalReceipt.h"

#include "platform/db/DataSet.h"
#include "platform/rtf/DataSetRecords.h"
#include "platform/rtf/Reader.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/ListCodec.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/PlainFailure.h"
#include "shop/checkoutTotals.h"
#include "shop/counterCurrency.h"
#include "shop/invoiceTemplate.h"
#include "shop/receiptPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QMoveEvent>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

TfPrintPreview* fPrintPreview = nullptr;

namespace {

const QString invoiceSection = QStringLiteral("invoice");

// "invoice-booth01-2024-03-05-1430.pdf": the booth and the session's end.
QString PdfFileName(const TInvoiceSession& ASession)
{
    // Without a valid end, as when no session was given, the present time takes its place.
    const QDateTime at = ASession.StopDate.isValid() ? ASession.StopDate : QDateTime::currentDateTime();
    QString booth = ASession.BoothNum;
    // Each run of other characters becomes one hyphen, so "Booth 01/A" gives "Booth-01-A". This
    // also keeps path separators out of the file name.
    booth.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
    // The hyphen after the booth is added only with a booth; without one the name is
    // "invoice-2024-03-05-1430.pdf".
    return QStringLiteral("invoice-%1%2.pdf").arg(booth.isEmpty() ? QString() : booth + QLatin1Char('-'), at.toString(QStringLiteral("yyyy-MM-dd-hhmm")));
}

} // namespace

// Only the last suffix is replaced: "shop.exe" gives "shop.ini" and "shop.v2.exe" gives
// "shop.v2.ini". FFiles starts with this result, and SetInvoiceFiles can put another in its place.
TfPrintPreview::TInvoiceFiles TfPrintPreview::ExecutableFiles()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return {executable.absolutePath(), executable.absolutePath() + QLatin1Char('/') + executable.completeBaseName() + QStringLiteral(".ini")};
}

// The named members point at widgets the base class has already made; nothing is created here.
// PrintPreview stays null until CreatePages first succeeds.
TfPrintPreview::TfPrintPreview(QWidget* parent)
    : ui::PagePreview(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setFont(QFont(QStringLiteral("Verdana")));
    pnlTop = topPanel;
    lbZoom = zoomLabel;
    cbZoom = zoomList;
    btnPrint = printButton;
    btnClose = closeButton;
    connect(this, &ui::PagePreview::printStarting, this, [this] { PrintPreviewBeforePrint(); });
    connect(this, &ui::PagePreview::pagePrinted, this, [this](int APage, int APages) { PrintPreviewPrintProgress(APage, APages); });
    connect(this, &ui::PagePreview::printFinished, this, [this] { PrintPreviewAfterPrint(); });
}

// Wraps the dataset for the other overload. The session is passed as a function, not read here,
// because asking for it can give it an invoice number and that should wait until the template is
// found. The function refers to ADataSet, which is fine because it is called before this method
// returns.
void TfPrintPreview::PrintInvoice(db::DataSet& ADataSet)
{
    ADataSet.first();
    const rtf::DataSetRecords calls(ADataSet);
    // With no rows or no SESSION_ID column the invoice is made without session details. Otherwise
    // the first row decides, so all rows should belong to one session.
    const bool sessionKnown = ADataSet.rowCount() > 0 && ADataSet.fieldNames().contains(QStringLiteral("SESSION_ID"), Qt::CaseInsensitive);
    const int sessionID = sessionKnown ? ADataSet.value(0, QStringLiteral("SESSION_ID")).toInt() : 0;
    std::function<TInvoiceSession()> session;
    if (sessionKnown)
        session = [&ADataSet, sessionID] { return InvoiceSessionOf(ADataSet.database(), sessionID); };
    // Both callers name their calls query dsetCalls, the name the templates use.
    PrintInvoice(calls, ADataSet.objectName().isEmpty() ? QStringLiteral("dsetCalls") : ADataSet.objectName(), session);
}

// The currency picks both the settings key and the default file name. A file that is not there
// ends in an exception, so the path returned was that of a regular file when checked.
QString TfPrintPreview::TemplateFile(const settings::IniFile& AIni, bool AUseEuro) const
{
    const QString named = AIni.readString(invoiceSection, AUseEuro ? QStringLiteral("EuroTemplate") : QStringLiteral("LocalTemplate"));
    const QFileInfo file = TInvoiceTemplate::File(FFiles.Folder, named, AUseEuro);
    if (!file.isFile())
        // Already plain and telling what to look for: shown first, wherever the print began.
        throw ui::PlainFailure(TInvoiceTemplate::Missing(file));
    return file.absoluteFilePath();
}

// The order of steps is the point here: template first, then the session, then the currency, which
// may call for the other template. A thermal printer branches off once the sign is known.
// Otherwise filling and layout are finished before exec(), so their failures reach the caller
// without a window being shown.
void TfPrintPreview::PrintInvoice(const rtf::RecordSource& ACalls, const QString& ADataSetName,
                                  const std::function<TInvoiceSession()>& ASession)
{
    const settings::IniFile ini(FFiles.SettingsFile);
    const QStringList disclaimer = settings::decodeList(ini.readString(invoiceSection, QStringLiteral("Disclaimer")));
    // ekRTF is reused, and values of the previous invoice must not show up in this one.
    ekRTF.clearValues();
    const bool configuredEuro = ini.readBool(invoiceSection, QStringLiteral("UseEuro"), true);
    // A thermal printer at the counter takes its receipt as text: no template, no preview.
    const TReceiptPrinter thermal = TReceiptPrinter::Read(ini);
    // Looked up before the session is asked for: a missing template throws here, before an invoice
    // number is given out.
    QString templateFile = thermal.Used() ? QString() : TemplateFile(ini, configuredEuro);
    // Without a session function an empty session is used; the calls and their total are still
    // printed.
    const TInvoiceSession session = ASession ? ASession() : TInvoiceSession{};
    // What the customer paid is printed in the currency it was counted in, every line of
    // it: a session paid in a local currency prints on the local template, with that
    // currency's code for its sign, even where the shop's invoices are in euro.
    const bool paidInLocal = session.Paid && !session.CurrencyCode.isEmpty() && session.CurrencyCode != QLatin1String("EUR");
    // The payment can only move an invoice from euro to local. A shop set to euro with a session
    // paid in CHF prints locally; a shop set to local stays local even for a session paid in EUR.
    const bool useEuro = configuredEuro && !paidInLocal;
    // The first lookup went by the settings, since the paid currency is known only after reading
    // the session. It is repeated only when the two differ.
    if (useEuro != configuredEuro && !thermal.Used())
        templateFile = TemplateFile(ini, useEuro);
    // The configured sign belongs to the configured currency. When the payment changed it, as from
    // euro to CHF, the sign is made from the session's currency code instead.
    QString sign = useEuro == configuredEuro ? ini.readString(invoiceSection, QStringLiteral("CurrencySign"))
                                             : CurrencyShown(session.CurrencyCode);
    if (sign.isEmpty() && session.Paid && !session.CurrencyCode.isEmpty())
        sign = CurrencyShown(session.CurrencyCode);   // a paid amount always says what it is in
    // The receipt takes its texts straight from the settings and the session, so it leaves before
    // ekRTF gets any values and no window opens.
    if (thermal.Used()) {
        PrintReceipt(thermal, ACalls, session, useEuro, sign, ini);
        return;
    }
    ekRTF.addValue(QStringLiteral("CurrencySign"), sign);
    for (const QString& key : {QStringLiteral("CompanyName"), QStringLiteral("CompanyAddress")})
        ekRTF.addValue(key, ini.readString(invoiceSection, key));
    QString lines;
    for (const QString& line : disclaimer)
        lines += line + QStringLiteral("\r\n");
    ekRTF.addValue(QStringLiteral("Disclaimer"), lines);
    AddSessionValues(session, CallsTotal(ACalls, useEuro), sign);

    ekRTF.clearDataSets();
    // Declared outside the try block because ekRTF uses it until the data sets are cleared.
    const TCallDestinations calls(ACalls);
    ekRTF.addDataSet(ADataSetName, calls);
    // The same file is written for each invoice, so the template folder must be writable.
    const QString filled = FFiles.Folder + QStringLiteral("/temp.rtf");
    try {
        ekRTF.fillFile(templateFile, filled);
    } catch (...) {
        // Needed on failure too: ekRTF outlives this call, while the calls wrapper ends with it.
        ekRTF.clearDataSets();
        throw;
    }
    ekRTF.clearDataSets();   // the calls belong to the caller
    LoadRichText(filled);
    // A warning from reading the template does not stop the invoice; it is shown before the pages
    // are laid out.
    if (!Paper.warning.isEmpty())
        ui::MessageBoxes::warning(tr("Template \"%1\": %2").arg(QFileInfo(templateFile).fileName(), Paper.warning));
    CreatePages();
    setPdfFileName(PdfFileName(session));
    setPdfTitle(session.InvoiceNo > 0 ? tr("Invoice %1").arg(session.InvoiceNo) : tr("Invoice"));
    exec();
}

// Collects the texts, calls and totals into one TThermalReceipt and sends its bytes in a single
// call. It leaves ekRTF and the preview's documents untouched.
void TfPrintPreview::PrintReceipt(const TReceiptPrinter& APrinter, const rtf::RecordSource& ACalls,
                                  const TInvoiceSession& ASession, bool AUseEuro, const QString& ASign,
                                  const settings::IniFile& AIni) const
{
    TThermalReceipt receipt;
    receipt.CompanyName = AIni.readString(invoiceSection, QStringLiteral("CompanyName"));
    receipt.CompanyAddress = AIni.readString(invoiceSection, QStringLiteral("CompanyAddress"));
    receipt.Disclaimer = settings::decodeList(AIni.readString(invoiceSection, QStringLiteral("Disclaimer")));
    receipt.Session = ASession;
    receipt.Sign = ASign;
    const QStringList fields = ACalls.fieldNames();
    // Finds a field whatever its case and returns the name as the source spells it, or an empty
    // string when it is not there.
    const auto field = [&fields](const QString& AName) {
        const auto named = std::find_if(fields.begin(), fields.end(),
                                        [&AName](const QString& AField) { return AField.compare(AName, Qt::CaseInsensitive) == 0; });
        return named == fields.end() ? QString() : *named;
    };
    const QString number = field(QStringLiteral("CALLED_NUM"));
    const QString route = field(QStringLiteral("ROUTE_NAME"));
    const QString length = field(QStringLiteral("CALL_LENGTH_S"));
    const QString amount = field(AUseEuro ? QStringLiteral("TOTAL_EURO") : QStringLiteral("TOTAL_LOCAL"));
    // A field that was not found reads as a null value, so a source without ROUTE_NAME prints an
    // empty route instead of failing.
    const auto value = [&ACalls](int ARow, const QString& AField) { return AField.isEmpty() ? QVariant() : ACalls.value(ARow, AField); };
    for (int row = 0; row < ACalls.rowCount(); ++row)
        receipt.Calls.append({value(row, number).toString(), value(row, route).toString(), value(row, length).toInt(),
                              value(row, amount).toDouble()});
    receipt.CallsTotal = CallsTotal(ACalls, AUseEuro);
    // A paid session shows what the checkout asked, which can differ from the calls: calls of 4.20
    // with an extra of 1.00 give 5.20 due. Unpaid, only the 4.20 of the calls is shown.
    receipt.TotalDue = ASession.Paid ? ASession.AmountDue : receipt.CallsTotal;
    // For an unpaid session the text is empty, and skipping empty parts makes that no lines at
    // all, not one blank line.
    receipt.Payment = PaymentText(ASession, ASign).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Send answers with the text of the failure, empty when the printer took the receipt.
    const QString failure = APrinter.Send(receipt.Bytes(APrinter.Columns(), TReceiptPrinter::ShopCodePage()));
    if (!failure.isEmpty())
        throw ui::PlainFailure(failure);
}

// Shares the window, layout and PDF saving with the invoices but uses no template, settings or
// session. All of the text, footer and paper left by the previous document is replaced before the
// layout.
void TfPrintPreview::PrintPage(const QString& AHtml, const QString& APdfFileName, const QString& ATitle,
                               const rtf::PageSetup& APaper)
{
    setDocument(nullptr);   // the pages of the previous document go with its text
    FPages.reset();
    RxRichEdit.setDefaultFont(QFont(QStringLiteral("Verdana"), 10));
    RxRichEdit.setHtml(AHtml);
    // The footer of the last invoice would otherwise be printed under this page.
    RxFooter.clear();
    Paper = APaper;
    CreatePages();
    setPdfFileName(APdfFileName);
    setPdfTitle(ATitle);
    exec();
}

// The calls' amount as the invoice prints its lines: each call's total in cents.
double TfPrintPreview::CallsTotal(const rtf::RecordSource& ACalls, bool AUseEuro)
{
    const QString field = AUseEuro ? QStringLiteral("TOTAL_EURO") : QStringLiteral("TOTAL_LOCAL");
    const QStringList fields = ACalls.fieldNames();
    const auto named = std::find_if(fields.begin(), fields.end(),
                                    [&field](const QString& AName) { return AName.compare(field, Qt::CaseInsensitive) == 0; });
    // When the source lacks the field, the loop below does not run and the list stays empty; the
    // test on the iterator comes first, so it is not dereferenced at the end.
    QList<double> totals;
    for (int row = 0; named != fields.end() && row < ACalls.rowCount(); ++row)
        totals.append(ACalls.value(row, *named).toDouble());
    return CallsAmount(totals);
}

// Adds each name even when there is nothing to say, with an empty value: a template that uses a
// name ekRTF does not know makes the filling fail.
void TfPrintPreview::AddSessionValues(const TInvoiceSession& ASession, double ACallsTotal, const QString& ASign)
{
    // An invoice without a number gets an empty value here, not a 0.
    ekRTF.addValue(QStringLiteral("InvoiceNo"), ASession.InvoiceNo > 0 ? QVariant(ASession.InvoiceNo) : QVariant());
    ekRTF.addValue(QStringLiteral("InvoiceCopy"), ASession.Copy ? tr("COPY") : QString());
    // A template's booth line names the counter sale, which has no booth.
    ekRTF.addValue(QStringLiteral("BoothNum"), ASession.CounterSale ? tr("Counter sale") : ASession.BoothNum);
    ekRTF.addValue(QStringLiteral("Operator"), ASession.Operator);
    ekRTF.addValue(QStringLiteral("SessionStart"), ASession.StartDate);
    ekRTF.addValue(QStringLiteral("SessionStop"), ASession.StopDate);
    // What the customer pays: what the checkout asked, or the calls of a session not paid
    // at the counter.
    ekRTF.addValue(QStringLiteral("CallsTotal"), ACallsTotal);
    ekRTF.addValue(QStringLiteral("TotalDue"), ASession.Paid ? ASession.AmountDue : ACallsTotal);
    // Checkout's figures; empty for a session not paid at the counter.
    const auto amount = [&ASession](double AValue) { return ASession.Paid ? QVariant(AValue) : QVariant(); };
    // Passed on as the session holds it, one extra to a line with a tab before its amount;
    // PaymentText takes the same text apart.
    ekRTF.addValue(QStringLiteral("Extras"), ASession.Extras);
    ekRTF.addValue(QStringLiteral("ExtrasTotal"), amount(ASession.ExtrasTotal));
    ekRTF.addValue(QStringLiteral("Discount"), amount(ASession.Discount));
    ekRTF.addValue(QStringLiteral("Rounding"), amount(ASession.Rounding));
    ekRTF.addValue(QStringLiteral("AmountDue"), amount(ASession.AmountDue));
    ekRTF.addValue(QStringLiteral("Deposit"), amount(ASession.Deposit));
    ekRTF.addValue(QStringLiteral("AmountPaid"), amount(ASession.AmountPaid));
    ekRTF.addValue(QStringLiteral("Change"), amount(ASession.Change));
    // The same figures once more as ready lines, so a template can use either this one name or the
    // separate ones.
    ekRTF.addValue(QStringLiteral("Payment"), PaymentText(ASession, ASign));
}

// The checkout as lines for a template that prints it in one place, each with the
// currency's sign: the calls (none for a counter sale), the extras, the discount and the rounding, which add up to
// the total due, then the deposit, the amount paid and what was given back.
QString TfPrintPreview::PaymentText(const TInvoiceSession& ASession, const QString& ASign) const
{
    // The empty result is what leaves the payment part out of an invoice or receipt for an unpaid
    // session.
    if (!ASession.Paid)
        return {};
    const auto money = [&ASign](double AValue) {
        const QString amount = ui::fixedText(Cents(AValue), 2);
        return ASign.isEmpty() ? amount : amount + QLatin1Char(' ') + ASign;
    };
    // The calls line uses the total kept with the session, not one summed again from the rows.
    QStringList lines;
    if (!ASession.CounterSale)
        lines.append(tr("Calls: %1").arg(money(ASession.CallsTotal)));
    // Each extra is a name, a tab and an amount: "Coffee", tab, "2.50" prints as "Coffee: " and
    // the amount with its sign. The amount is read with a decimal point whatever the locale, and
    // one that cannot be read counts as 0.
    for (const QString& extra : ASession.Extras.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        lines.append(extra.section(QLatin1Char('\t'), 0, 0) + QStringLiteral(": ")
                     + money(extra.section(QLatin1Char('\t'), 1).toDouble()));
    // Taken off as printed: the lines above the total due add up to it.
    if (ASession.Discount != 0)
        lines.append(tr("Discount: %1").arg(money(-ASession.Discount)));
    // Rounding keeps its own sign, unlike the discount, which is stored positive and negated for
    // printing. Calls 10.00, extras 2.53, discount 1.00 and rounding -0.03 lead to 11.50 due.
    if (ASession.Rounding != 0)
        lines.append(tr("Rounding: %1").arg(money(ASession.Rounding)));
    // Printed as the checkout stored it, not added up here. Lines for discount, rounding and
    // deposit are left out at zero; due, paid and change appear even then.
    lines.append(tr("Total due: %1").arg(money(ASession.AmountDue)));
    if (ASession.Deposit != 0)
        lines.append(tr("Deposit: %1").arg(money(ASession.Deposit)));
    lines.append(tr("Paid: %1").arg(money(ASession.AmountPaid)));
    lines.append(tr("Change: %1").arg(money(ASession.Change)));
    return lines.join(QStringLiteral("\r\n"));
}

// Replaces both texts and the paper with those of the filled template. The file is opened first,
// so when it cannot be read the previous document is still in place.
void TfPrintPreview::LoadRichText(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(tr("Cannot read \"%1\": %2").arg(AFileName, file.errorString()).toStdString());
    setDocument(nullptr);   // the pages of the previous invoice go with its text
    // The view holds a plain pointer to these pages, so they are freed only after it was told to
    // drop them.
    FPages.reset();
    Paper = rtf::readRtf(file.readAll(), RxRichEdit, &RxFooter);
}

// Lays out whatever RxRichEdit, RxFooter and Paper hold at the moment, so those must be filled
// first. Throws when the document is too long.
void TfPrintPreview::CreatePages()
{
    PrintPreviewBeginDoc();
    // The document ends also when laying out fails, so the window is never left busy.
    const auto endDoc = qScopeGuard([this] { PrintPreviewEndDoc(); });
    // Repeated here because this method can be called on its own, and the next line destroys the
    // old pages.
    setDocument(nullptr);
    FPages = std::make_unique<rtf::PagedDocument>(RxRichEdit, &RxFooter, Paper);
    const int pages = FPages->layOut();
    // Exactly MaxPages is still accepted. A refused document is not handed to the view, which
    // stays without one.
    if (pages > MaxPages)
        throw std::runtime_error(tr("The invoice would take %1 pages, more than the %2 that can be printed.")
                                     .arg(pages).arg(MaxPages).toStdString());
    setDocument(FPages.get());
    PrintPreview = view;
    // FCreating is still set at this point, so this call only lets pending events run. The print
    // button gets its state when the guard above ends the document on return.
    PrintPreviewChange();
}

// The one window is shown again for each document, so it is fitted each time, to the screen it is
// on then.
void TfPrintPreview::showEvent(QShowEvent* event)
{
    ui::PagePreview::showEvent(event);
    FormShow();
}

void TfPrintPreview::moveEvent(QMoveEvent* event)
{
    ui::PagePreview::moveEvent(event);
    // Fitting moves the window and so leads back here; comparing with the frame last fitted to is
    // what ends the round.
    if (isVisible() && FrameSize() != FFittedFrame)
        FormShow();
}

// What the title bar and borders add: 1920x1040 outside and 1904x1001 inside give 16x39. Without a
// frame it is 0x0.
QSize TfPrintPreview::FrameSize() const
{
    return frameGeometry().size() - geometry().size();
}

void TfPrintPreview::FormShow()
{
    // The work area holds the whole window, its title bar and borders too.
    if (const QScreen* area = screen()) {
        // Stored before the window is resized and moved, so that a move event arriving meanwhile
        // finds the frame already fitted.
        FFittedFrame = FrameSize();
        // A widget's size excludes its frame, so the frame is taken off: a work area of 1920x1040
        // with a 16x39 frame leaves 1904x1001. The move below places the frame's corner, not the
        // inner area's.
        setFixedSize(area->availableGeometry().size() - FFittedFrame);
        move(area->availableGeometry().topLeft());
    }
}

void TfPrintPreview::btnCloseClick()
{
    close();
}

// Printing is off until PrintPreviewEndDoc, so each call must be paired with one; CreatePages does
// that with a scope guard.
void TfPrintPreview::PrintPreviewBeginDoc()
{
    FCreating = true;
    setWindowTitle(tr("Print preview") + tr(" - Creating pages..."));
    btnPrint->setEnabled(false);
}

// During layout it lets waiting events run, so the changed title can be drawn; at other times it
// sets the print button by whether there is something to print.
void TfPrintPreview::PrintPreviewChange()
{
    if (FCreating)
        QCoreApplication::processEvents();
    else
        btnPrint->setEnabled(isPrintable());
}

void TfPrintPreview::PrintPreviewEndDoc()
{
    FCreating = false;
    setWindowTitle(tr("Print preview"));
    // Asks again instead of simply enabling, because this also runs after a layout that failed.
    btnPrint->setEnabled(isPrintable());
}

void TfPrintPreview::PrintPreviewBeforePrint()
{
    setWindowTitle(tr("Print preview") + tr(" - Preparing to print..."));
    setCursor(Qt::WaitCursor);
}

void TfPrintPreview::PrintPreviewPrintProgress(int APage, int APages)
{
    setWindowTitle(tr("%1 - Printing page %2 of %3 (%%4 done)...").arg(tr("Print preview")).arg(APage).arg(APages).arg(APage * 100 / APages));
    // Draws the new title state at once, without waiting for the event loop to come round.
    repaint();
}

// Undoes the title and wait cursor set by PrintPreviewBeforePrint, and so has to follow each start
// of printing.
void TfPrintPreview::PrintPreviewAfterPrint()
{
    setWindowTitle(tr("Print preview"));
    unsetCursor();
}
