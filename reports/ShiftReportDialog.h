#pragma once

#include "history/shiftReport.h"

#include <QDialog>

class QPushButton;
class QTextBrowser;
class TShop;

// A shift's report as the operator reads it after the count, or as anybody opens it from
// the Cash summary: shown, printed on A4 through the print preview, printed on the
// receipt roll (the thermal printer when the counter has one, else an 80 mm page in the
// print preview), saved as PDF.
class TfShiftReport : public QDialog
{
    Q_OBJECT
public:
    TfShiftReport(TShop& AShop, const QList<TShiftFigures>& AShifts, QWidget* AParent = nullptr);

    const TShiftReport& Report() const { return FReport; }
    void btnPrintClick();
    void btnReceiptClick();
    void btnSaveAsPdfClick();

    QTextBrowser* tbReport = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnReceipt = nullptr;
    QPushButton* btnSaveAsPdf = nullptr;

private:
    TShop& FShop;
    TShiftReport FReport;
};
