#pragma once

#include "platform/ui/UnsavedChanges.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TLanguageChoice;
class TReceiptPrinterOptions;
class TShop;
class TCounterOptions;
class TCreditWarningOptions;
class TCustomerDisplayChoice;
class TTemplateChoice;
struct TCurrencySettings;
struct TOptionsEntry;

namespace db {
class DataSet;
class Transaction;
}

namespace ui {
class DataSource;
class DbLookupComboBox;
}

// The shop's working options: billing, the service account, the local currency and its
// exchange rate, the booth board, the working rates and the invoice texts. Created at
// start-up and reused; its controls are built at the first opening, so the program
// starts without paying for a dialog most runs never open.
class TfOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TfOptions(TShop& AShop, QWidget* AParent = nullptr);
    ~TfOptions() override;

    // Loads every control, shows the dialog modally and, with OK, saves; returns the result.
    int Execute();

    // Rewrites every rate's prices for the new exchange rate in the transaction that
    // writes that rate, and commits it; AAsk lets the administrator choose which prices
    // to keep.
    std::function<void(bool AAsk, double AExchangeRate, db::Transaction& ATransaction)> RecalculateRates;

    QTabWidget* pgOptions = nullptr;
    QGroupBox* gbBillingParameters = nullptr;
    QLineEdit* edGraceTime = nullptr;
    QLineEdit* edBillingStep1 = nullptr;
    QLineEdit* edBillingStep2 = nullptr;
    QGroupBox* gbAccount = nullptr;
    QLineEdit* edUsername = nullptr;
    QLineEdit* edPassword = nullptr;
    QGroupBox* gbCurrency = nullptr;
    ui::DbLookupComboBox* lcbCurrency = nullptr;
    QLabel* lbEUR = nullptr;
    QLineEdit* edExchangeRate = nullptr;
    QLabel* lbWorkingCurrency = nullptr;
    QPushButton* btnUpdateNow = nullptr;
    QGroupBox* gbMisc = nullptr;
    QLineEdit* edRefreshPeriod = nullptr;
    ui::DbLookupComboBox* lcbRatesGroup = nullptr;
    QCheckBox* cbAllowCallsOnClose = nullptr;
    QCheckBox* cbConfirmBoothActions = nullptr;
    TLanguageChoice* cbLanguage = nullptr;
    QRadioButton* rbCreditCurrencyEuro = nullptr;
    QRadioButton* rbCreditCurrencyLocal = nullptr;
    QGroupBox* gbInvoice = nullptr;
    QRadioButton* rbEuro = nullptr;
    QRadioButton* rbLocal = nullptr;
    QLabel* lbCurrencySign = nullptr;
    QLineEdit* edCurrencySign = nullptr;
    QLineEdit* edCompanyName = nullptr;
    QLineEdit* edCompanyAddress = nullptr;
    QPlainTextEdit* edDisclaimer = nullptr;
    TTemplateChoice* ctEuroTemplate = nullptr;
    TTemplateChoice* ctLocalTemplate = nullptr;
    TCounterOptions* gbCounter = nullptr;
    TReceiptPrinterOptions* gbReceiptPrinter = nullptr;
    TCreditWarningOptions* gbCreditWarning = nullptr;
    TCustomerDisplayChoice* gbCustomerDisplay = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    std::unique_ptr<db::DataSet> dsetCurrencies;
    std::unique_ptr<db::DataSet> dsetRatesGroups;
    ui::DataSource* dsourceCurrencies = nullptr;
    ui::DataSource* dsourceRatesGroups = nullptr;

    // Escape and the title bar's close ask about unsaved changes; Cancel discards them.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QGroupBox* CreateBillingParameters();
    QGroupBox* CreateAccount();
    QGroupBox* CreateCurrency();
    QGroupBox* CreateMisc();
    QGroupBox* CreateInvoice();
    bool FormShow();
    void LoadInvoiceSettings();
    void btnOkClick();
    void ShowFocusedPage();
    bool CheckEntry(TOptionsEntry& AEntry);
    // The number of extra items whose prices a change of the counter's currency converted.
    int Save(const TOptionsEntry& AEntry, const TCurrencySettings& ABefore);
    bool CounterMoneyAllowsCurrency(const TOptionsEntry& AEntry);
    QString EnteredCurrencyCode() const;
    void lcbCurrencyPropertiesChange();
    void btnUpdateNowClick();
    void OnInvoiceCurrencyClick();
    void btnExtraItemsClick();
    void edRefreshPeriodExit();
    // The row of the selected currency in dsetCurrencies, or -1.
    int SelectedCurrencyRow() const;
    bool SelectedCurrencyFound() const { return SelectedCurrencyRow() >= 0; }
    QString SelectedCurrencyCode() const;
    bool SelectedIsEuro() const;

    TShop& FShop;
    ui::UnsavedChanges FChanges{this};
    int FEuroCurrencyId = 0;
    double FOldExchangeRate = 1.0;
    QString FOldCurrencyCode;
    bool FOldShowCreditInEuro = true;
};

extern TfOptions* fOptions;
