/*
 * Runs the administrator's options dialog: shows the shop's settings on tabbed pages, checks what
 * was typed and stores it. Execute creates the controls once and has FormShow load them from the
 * options container, the database lists and the settings file. OK runs the checks, then Save, then
 * posts notices of a changed currency. Save writes the settings file first, then the database, and
 * sets the container's fields last, so that a failed write leaves them alone. The FOld members
 * keep the rate, currency and credit display that FormShow found, for comparison with the new
 * ones.
 */
#include "options/options.h"
#include "journal/Journal.h"

#include "options/counterOptions.h"
#include "options/creditWarningOptions.h"
#include "options/customerDisplayChoice.h"
#include "options/extraItems.h"
#include "options/languageChoice.h"
#include "options/optionsEntry.h"
#include "options/optionsJournal.h"
#include "options/optionsNotices.h"
#include "options/receiptPrinterOptions.h"
#include "options/templateChoice.h"
#include "platform/db/DataSet.h"
#include "platform/db/Transaction.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/ListCodec.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/DialogPlacement.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PlainFailure.h"
#include "platform/ui/PropStorage.h"
#include "platform/ui/Translations.h"
#include "service/XMLRPC.h"
#include "shop/Operator.h"
#include "shop/configText.h"
#include "shop/counterCurrency.h"
#include "shop/counterCurrencyChange.h"
#include "shop/currencyNames.h"
#include "shop/invoiceTemplate.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "shop/receiptPrinter.h"
#include "shop/shop.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>

TfOptions* fOptions = nullptr;

namespace {

const QString InvoiceSection = QStringLiteral("invoice");

QString EuroSign()
{
    return QString(QChar(0x20AC));
}

// The disclaimer as a list of lines: an empty box is no line at all, and a final line
// break ends the last line rather than starting an empty one.
QStringList DisclaimerLines(const QString& text)
{
    // Without this, split would turn an empty box into a list of one empty text, which is a blank
    // line and not no line.
    if (text.isEmpty())
        return {};
    // "a\nb\n" splits into a, b and an empty text, which is dropped. Only one is dropped, so
    // "a\n\n" keeps the blank line after a.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The validator keeps out letters, signs and separators, but the box can still be empty or hold
// more digits than an int can take, so whoever reads it must allow for both.
QLineEdit* SecondsField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(80);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d+")), field));
    return field;
}

QLabel* Label(const QString& caption, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

// Bold captions over plain contents.
QGroupBox* Group(const QString& caption, QWidget* parent)
{
    // The font starts from the parent's, so the dialog's own font has to be set before any group
    // is made, as CreateControls does.
    auto* group = new QGroupBox(caption, parent);
    QFont bold = parent->font();
    bold.setBold(true);
    group->setFont(bold);
    return group;
}

// Has to run after a group is filled, since a control added later would take on the bold caption
// font. Setting the direct children is enough: widgets inside them inherit from them.
void PlainContents(QGroupBox* group, QFont font)
{
    font.setBold(false);   // said outright, or the contents inherit the caption's bold
    for (QWidget* child : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setFont(font);
}

} // namespace

// Only the name and the title are set here; the controls and data sets wait for the first Execute.
TfOptions::TfOptions(TShop& AShop, QWidget* AParent) : QDialog(AParent), FShop(AShop)
{
    setObjectName(QStringLiteral("TfOptions"));
    setWindowTitle(tr("Options"));
}

TfOptions::~TfOptions()
{
    // The test keeps a dialog that is being destroyed from clearing a pointer that already leads
    // to another one.
    if (fOptions == this)
        fOptions = nullptr;
}

void TfOptions::CreateControls()
{
    // btnOk doubles as the mark that the controls exist. A second Execute on the same object
    // reuses them; running on would create them again and connect everything twice.
    if (btnOk)
        return;
    ui::makeDialogFrame(this);
    setFont(QFont(QStringLiteral("Verdana")));
    // The sets are only described here; FormShow opens them and reports a failure. The dialog owns
    // the sets through its smart pointers and the data sources as child objects.
    dsetCurrencies = std::make_unique<db::DataSet>(FShop.dbDialnook);
    // The joined column is the text of the list. CODE and DESCRIPTION are selected on their own
    // too, because the code is what gets stored and the description is how FormShow finds the
    // euro.
    dsetCurrencies->setSelectSql(QStringLiteral("SELECT\n CURRENCY_ID,\n DESCRIPTION || ' (' || CODE || ')' as Currency,\n"
                                                " DESCRIPTION,\n CODE\nFROM\n CURRENCIES \nORDER BY DESCRIPTION"));
    dsetRatesGroups = std::make_unique<db::DataSet>(FShop.dbDialnook);
    dsetRatesGroups->setSelectSql(QStringLiteral("SELECT\n RATES_GROUP_ID,\n GROUP_NAME\nFROM\n RATES_GROUPS "));
    dsourceCurrencies = new ui::DataSource(dsetCurrencies.get(), this);
    dsourceRatesGroups = new ui::DataSource(dsetRatesGroups.get(), this);

    auto* layout = new QVBoxLayout(this);
    // Made in the order the groups are read, so that Tab follows them.
    const auto createCounter = [this] {
        gbCounter = new TCounterOptions(this);
        QFont bold = font();
        bold.setBold(true);
        gbCounter->setFont(bold);
        connect(gbCounter, &TCounterOptions::ExtraItemsClicked, this, [this] { ui::guarded([this] { btnExtraItemsClick(); }); });
        return static_cast<QGroupBox*>(gbCounter);
    };
    // First in the focus chain: Tab goes from the pages' tabs into the page in front.
    pgOptions = new QTabWidget(this);
    pgOptions->setAccessibleName(tr("Options pages"));
    const auto bold = [this](QGroupBox* AGroup) {
        QFont boldFont = font();
        boldFont.setBold(true);
        AGroup->setFont(boldFont);
        return AGroup;
    };
    // Made ahead of the array below because the credit warning's group borrows its bold font.
    QGroupBox* const account = CreateAccount();
    gbCreditWarning = new TCreditWarningOptions(this);
    gbCreditWarning->setFont(account->font());
    // A braced list is evaluated from left to right, unlike the arguments of a function call, so
    // the groups are certain to be made in the order written.
    QGroupBox* const groups[] = {CreateBillingParameters(),
                                 account,
                                 gbCreditWarning,
                                 CreateCurrency(),
                                 CreateMisc(),
                                 createCounter(),
                                 bold(gbCustomerDisplay = new TCustomerDisplayChoice(this)),
                                 CreateInvoice(),
                                 bold(gbReceiptPrinter = new TReceiptPrinterOptions(this))};
    for (QGroupBox* group : groups)
        PlainContents(group, font());
    // One page a subject: the dialog stays low enough for a small laptop's screen with its
    // task bar, in the longer languages too.
    const auto page = [this](const QString& caption, std::initializer_list<QGroupBox*> contents) {
        auto* page = new QWidget(pgOptions);
        auto* column = new QVBoxLayout(page);
        // Adding a group to the page's layout also makes the page its parent. ShowFocusedPage
        // relies on that when it looks for the page a field belongs to.
        for (QGroupBox* group : contents)
            column->addWidget(group);
        // The stretch takes up the spare height, so the groups of a short page stay together at
        // its top.
        column->addStretch(1);
        pgOptions->addTab(page, caption);
    };
    page(tr("Billing"), {gbBillingParameters});
    page(tr("Account"), {gbAccount, gbCreditWarning});
    page(tr("Currency"), {gbCurrency});
    page(tr("Counter"), {gbMisc, gbCounter, gbCustomerDisplay});
    page(tr("Invoice"), {gbInvoice, gbReceiptPrinter});
    layout->addWidget(pgOptions);
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    connect(btnOk, &QPushButton::clicked, this, &TfOptions::btnOkClick);
    // Cancel leaves through the base class without a question; Escape and the title bar come to
    // the reject override, which asks first.
    connect(btnCancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // Connected once all groups exist, because the handlers reach across them: a change of
    // currency also sets the credit buttons in Misc and the template in Invoice.
    connect(lcbCurrency, &ui::DbLookupComboBox::valueChanged, this, &TfOptions::lcbCurrencyPropertiesChange);
    connect(btnUpdateNow, &QPushButton::clicked, this, &TfOptions::btnUpdateNowClick);
    // A switch within a pair makes both of its buttons emit toggled, and the credit pair is
    // connected too. The handler can take the extra calls, as it works everything out from rbEuro
    // each time.
    for (QRadioButton* button : {rbEuro, rbLocal, rbCreditCurrencyEuro, rbCreditCurrencyLocal})
        connect(button, &QRadioButton::toggled, this, &TfOptions::OnInvoiceCurrencyClick);
    // The field has no signal of its own for being left with a reason, so eventFilter watches its
    // focus events.
    edRefreshPeriod->installEventFilter(this);

    // Its size is its pages': one kept from a taller dialog would only add empty room.
    new ui::PropStorage(this, QStringLiteral("TfOptions"), ui::PropStorage::Keep::PositionOnly);
}

QGroupBox* TfOptions::CreateBillingParameters()
{
    gbBillingParameters = Group(tr(" Billing parameters "), this);
    edGraceTime = SecondsField(gbBillingParameters);
    edBillingStep1 = SecondsField(gbBillingParameters);
    edBillingStep2 = SecondsField(gbBillingParameters);
    // Its only visible caption is a slash, so a screen reader is given a name here.
    edBillingStep2->setAccessibleName(tr("Billing step after the first"));
    auto* grid = new QGridLayout(gbBillingParameters);
    grid->addWidget(Label(tr("&Grace time:"), edGraceTime, gbBillingParameters), 0, 0);
    grid->addWidget(edGraceTime, 0, 1);
    grid->addWidget(new QLabel(tr("seconds"), gbBillingParameters), 0, 4);
    grid->addWidget(Label(tr("&Billing step:"), edBillingStep1, gbBillingParameters), 1, 0);
    grid->addWidget(edBillingStep1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("/"), gbBillingParameters), 1, 2);
    grid->addWidget(edBillingStep2, 1, 3);
    grid->addWidget(new QLabel(tr("seconds"), gbBillingParameters), 1, 4);
    grid->setColumnStretch(5, 1);
    return gbBillingParameters;
}

QGroupBox* TfOptions::CreateAccount()
{
    gbAccount = Group(tr(" WEB account "), this);
    edUsername = new QLineEdit(gbAccount);
    edPassword = new QLineEdit(gbAccount);
    edPassword->setEchoMode(QLineEdit::Password);
    auto* grid = new QGridLayout(gbAccount);
    grid->addWidget(Label(tr("User&name:"), edUsername, gbAccount), 0, 0);
    grid->addWidget(edUsername, 0, 1);
    grid->addWidget(Label(tr("&Password:"), edPassword, gbAccount), 1, 0);
    grid->addWidget(edPassword, 1, 1);
    return gbAccount;
}

QGroupBox* TfOptions::CreateCurrency()
{
    gbCurrency = Group(tr(" Currency "), this);
    lcbCurrency = new ui::DbLookupComboBox(gbCurrency);
    lcbCurrency->setListSource(dsourceCurrencies, QStringLiteral("CURRENCY_ID"), QStringLiteral("CURRENCY"),
                               tr("Currencies"));
    // The shown name follows the language of the windows, with the database's description passed
    // along; a name of Euro and the code EUR give "Euro (EUR)" in the untranslated pattern. Both
    // parts go into one arg call, so a %2 inside a name is not taken for the place of the code.
    lcbCurrency->setRowText([](const db::DataSet& ASet, int ARow) {
        const QString code = ASet.value(ARow, QStringLiteral("CODE")).toString();
        return tr("%1 (%2)").arg(CurrencyName(code, ASet.value(ARow, QStringLiteral("DESCRIPTION")).toString(),
                                              ui::Translations::current()),
                                 code);
    });
    lbEUR = new QLabel(tr("1 EUR ="), gbCurrency);
    edExchangeRate = new QLineEdit(gbCurrency);
    lbEUR->setBuddy(edExchangeRate);
    edExchangeRate->setAccessibleName(tr("Exchange rate: local units for 1 EUR"));
    edExchangeRate->setAlignment(Qt::AlignRight);
    edExchangeRate->setMaximumWidth(120);
    // Stands only until lcbCurrencyPropertiesChange puts the selected currency's code here.
    lbWorkingCurrency = new QLabel(QStringLiteral("EUR"), gbCurrency);
    btnUpdateNow = new QPushButton(tr("&Update now"), gbCurrency);
    auto* grid = new QGridLayout(gbCurrency);
    grid->addWidget(Label(tr("&Currency:"), lcbCurrency, gbCurrency), 0, 0);
    grid->addWidget(lcbCurrency, 0, 1, 1, 4);
    grid->addWidget(lbEUR, 1, 0);
    grid->addWidget(edExchangeRate, 1, 1);
    grid->addWidget(lbWorkingCurrency, 1, 2);
    grid->addWidget(btnUpdateNow, 1, 3);
    grid->setColumnStretch(4, 1);
    return gbCurrency;
}

QGroupBox* TfOptions::CreateMisc()
{
    gbMisc = Group(tr(" Misc "), this);
    edRefreshPeriod = SecondsField(gbMisc);
    lcbRatesGroup = new ui::DbLookupComboBox(gbMisc);
    lcbRatesGroup->setListSource(dsourceRatesGroups, QStringLiteral("RATES_GROUP_ID"), QStringLiteral("GROUP_NAME"),
                                 tr("Rates group name"));
    cbAllowCallsOnClose = new QCheckBox(tr("&Allow calls on free booths after closing the Booths window"), gbMisc);
    cbConfirmBoothActions = new QCheckBox(tr("Con&firm booth actions"), gbMisc);
    // Radio buttons exclude each other within one parent widget. This pair lives in gbMisc and the
    // invoice pair in gbInvoice, so the two choices stay independent; putting both pairs into one
    // group would tie them together.
    rbCreditCurrencyEuro = new QRadioButton(tr("EUR"), gbMisc);
    rbCreditCurrencyLocal = new QRadioButton(tr("Local"), gbMisc);
    auto* grid = new QGridLayout(gbMisc);
    grid->addWidget(Label(tr("&Refresh period:"), edRefreshPeriod, gbMisc), 0, 0);
    grid->addWidget(edRefreshPeriod, 0, 1);
    grid->addWidget(new QLabel(tr("seconds"), gbMisc), 0, 2);
    grid->addWidget(Label(tr("Wor&king rates:"), lcbRatesGroup, gbMisc), 1, 0);
    grid->addWidget(lcbRatesGroup, 1, 1, 1, 3);
    grid->addWidget(cbAllowCallsOnClose, 2, 0, 1, 4);
    grid->addWidget(cbConfirmBoothActions, 3, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Show credit in:"), gbMisc), 4, 0);
    grid->addWidget(rbCreditCurrencyEuro, 4, 1);
    grid->addWidget(rbCreditCurrencyLocal, 4, 2);
    cbLanguage = new TLanguageChoice(gbMisc);
    grid->addWidget(Label(tr("&Language:"), cbLanguage, gbMisc), 5, 0);
    grid->addWidget(cbLanguage, 5, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    return gbMisc;
}

QGroupBox* TfOptions::CreateInvoice()
{
    gbInvoice = Group(tr(" Invoice "), this);
    rbEuro = new QRadioButton(tr("EUR"), gbInvoice);
    rbLocal = new QRadioButton(tr("Local"), gbInvoice);
    edCurrencySign = new QLineEdit(gbInvoice);
    // Kept in a member because OnInvoiceCurrencyClick hides the caption together with its field.
    lbCurrencySign = Label(tr("Currency &sign:"), edCurrencySign, gbInvoice);
    edCompanyName = new QLineEdit(gbInvoice);
    edCompanyAddress = new QLineEdit(gbInvoice);
    edDisclaimer = new QPlainTextEdit(gbInvoice);
    edDisclaimer->setTabChangesFocus(true);
    // Three lines show; more scroll. The room goes to the templates, on a small screen too.
    edDisclaimer->setFixedHeight(edDisclaimer->fontMetrics().lineSpacing() * 3 + 2 * edDisclaimer->frameWidth()
                                 + 2 * int(edDisclaimer->document()->documentMargin()));
    ctEuroTemplate = new TTemplateChoice(tr("Euro in&voice template:"), TInvoiceTemplate::DefaultName(true),
                                         tr("Browse for the euro template"), gbInvoice);
    ctLocalTemplate = new TTemplateChoice(tr("Local invoice te&mplate:"), TInvoiceTemplate::DefaultName(false),
                                          tr("Browse for the local currency template"), gbInvoice);
    auto* grid = new QGridLayout(gbInvoice);
    // The sign beside the currencies: a local currency's invoice takes no row more.
    auto* currency = new QHBoxLayout;
    currency->addWidget(rbEuro);
    currency->addWidget(rbLocal);
    currency->addSpacing(16);
    currency->addWidget(lbCurrencySign);
    currency->addWidget(edCurrencySign);
    currency->addStretch(1);
    edCurrencySign->setMaximumWidth(80);
    grid->addWidget(new QLabel(tr("Invoice currency:"), gbInvoice), 0, 0);
    grid->addLayout(currency, 0, 1);
    grid->addWidget(Label(tr("C&ompany name:"), edCompanyName, gbInvoice), 1, 0);
    grid->addWidget(edCompanyName, 1, 1);
    grid->addWidget(Label(tr("Compan&y address:"), edCompanyAddress, gbInvoice), 2, 0);
    grid->addWidget(edCompanyAddress, 2, 1);
    grid->addWidget(Label(tr("&Disclaimer:"), edDisclaimer, gbInvoice), 3, 0, Qt::AlignTop);
    grid->addWidget(edDisclaimer, 3, 1);
    // Both currencies' templates on one row.
    auto* templates = new QHBoxLayout;
    ctEuroTemplate->AddTo(*templates);
    templates->addSpacing(16);
    ctLocalTemplate->AddTo(*templates);
    grid->addLayout(templates, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return gbInvoice;
}

// Shows the dialog and returns its result, or Rejected without showing it when there is no options
// container or a list could not be read. Each call starts on the first page with the stored
// values.
int TfOptions::Execute()
{
    if (!FShop.OptionsContainer)
        return QDialog::Rejected;
    CreateControls();
    pgOptions->setCurrentIndex(0);
    if (!FormShow())
        return QDialog::Rejected;
    // Clears what an earlier run of the same object left as its result.
    setResult(0);
    return ui::ModalDialogs::exec(*this);
}

// Loads every control from the stored values. False means that a list could not be read and the
// user has been told; the dialog must not be shown then, as its controls are only partly filled.
bool TfOptions::FormShow()
{
    TOptionsContainer& store = *FShop.OptionsContainer;
    try {
        // Reopened at each showing, so rates groups added or renamed since the last one are
        // offered. The currencies below are read once and then kept.
        dsetRatesGroups->close();
        dsetRatesGroups->open();
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(tr("The list of rates groups could not be read from the database. Check that the"
                                   " database server is running, then open the window again."),
                                QStringLiteral("Oops! dsetRatesGroups.Open\r\n") + QString::fromUtf8(failure.what()));
        return false;
    }
    lcbRatesGroup->setValue(store.DefaultRatesGroupId);
    try {
        if (!dsetCurrencies->isActive())
            dsetCurrencies->open();
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(tr("The list of currencies could not be read from the database. Check that the"
                                   " database server is running, then open the window again."),
                                QStringLiteral("Oops! dsetCurrencies.Open\r\n") + QString::fromUtf8(failure.what()));
        return false;
    }
    bool euroFound = false;
    bool storedCurrencyFound = false;
    // One pass answers two questions: which row is the euro, known by the exact description "Euro"
    // with the first match winning, and whether the stored currency is still in the table.
    // SelectedIsEuro later compares with the ID kept here.
    for (int row = 0; row < dsetCurrencies->rowCount(); ++row) {
        const int id = dsetCurrencies->value(row, QStringLiteral("CURRENCY_ID")).toInt();
        if (!euroFound && dsetCurrencies->value(row, QStringLiteral("DESCRIPTION")).toString() == QLatin1String("Euro")) {
            FEuroCurrencyId = id;
            euroFound = true;
        }
        storedCurrencyFound = storedCurrencyFound || id == store.CurrencyId;
    }
    if (!euroFound)
        ui::MessageBoxes::error(tr("Unable to find default Euro currency!"));
    // A stored ID that no longer has a row gives way to the euro's in memory; CONFIG is not
    // written until OK.
    if (!storedCurrencyFound)
        store.CurrencyId = FEuroCurrencyId;
    // The change handler may put 1 into the rate box and switch both pairs of radio buttons to
    // euro. The stored rate and choices are therefore loaded after this line; loaded before it,
    // they could be overwritten.
    lcbCurrency->setValue(store.CurrencyId);
    edExchangeRate->setText(ConfigDoubleText(store.ExchangeRate));
    edGraceTime->setText(QString::number(store.GraceTime));
    edBillingStep1->setText(QString::number(store.BillingStep1));
    edBillingStep2->setText(QString::number(store.BillingStep2));
    edRefreshPeriod->setText(QString::number(store.BoothsRefreshPeriod));
    edUsername->setText(store.Username);
    edPassword->setText(store.Password);
    cbAllowCallsOnClose->setChecked(store.AllowCallsOnClose);
    cbConfirmBoothActions->setChecked(store.ConfirmBoothActions);
    (store.ShowCreditInEuro ? rbCreditCurrencyEuro : rbCreditCurrencyLocal)->setChecked(true);
    gbCounter->Load(store);
    gbCreditWarning->Load(store);
    // Copied now because Save overwrites the store, and btnOkClick still needs the old values
    // after that.
    FOldExchangeRate = store.ExchangeRate;
    FOldCurrencyCode = store.CurrencyCode;
    FOldShowCreditInEuro = store.ShowCreditInEuro;
    LoadInvoiceSettings();
    // Called outright: when the loaded choice is the one already set, no toggled signal comes, and
    // the sign field would keep its earlier visibility.
    OnInvoiceCurrencyClick();
    edGraceTime->setFocus();
    // Comes last, so that filling the controls does not itself count as a change by the user.
    FChanges.remember();
    return true;
}

void TfOptions::LoadInvoiceSettings()
{
    // A file without a UseEuro entry gives euro invoices, the default passed to readBool.
    const settings::IniFile ini(FShop.ShopFile(QStringLiteral(".ini")));
    (ini.readBool(InvoiceSection, QStringLiteral("UseEuro"), true) ? rbEuro : rbLocal)->setChecked(true);
    edCurrencySign->setText(ini.readString(InvoiceSection, QStringLiteral("CurrencySign")));
    edCompanyName->setText(ini.readString(InvoiceSection, QStringLiteral("CompanyName")));
    edCompanyAddress->setText(ini.readString(InvoiceSection, QStringLiteral("CompanyAddress")));
    cbLanguage->Load(FShop.ShopFile(QStringLiteral(".ini")));
    gbCustomerDisplay->Load(FShop.ShopFile(QStringLiteral(".ini")));
    // The file holds the disclaimer as one encoded list. Joining the lines here undoes the split
    // that DisclaimerLines makes when saving.
    edDisclaimer->setPlainText(settings::decodeList(ini.readString(InvoiceSection, QStringLiteral("Disclaimer")))
                                   .join(QLatin1Char('\n')));
    const QString folder = QFileInfo(FShop.ShopFile(QStringLiteral(".ini"))).absolutePath();
    ctEuroTemplate->Load(folder, ini.readString(InvoiceSection, QStringLiteral("EuroTemplate")));
    ctLocalTemplate->Load(folder, ini.readString(InvoiceSection, QStringLiteral("LocalTemplate")));
    gbReceiptPrinter->Load(TReceiptPrinter::Read(ini));
}

void TfOptions::btnOkClick()
{
    ui::guarded([this] {
        TOptionsEntry entry;
        // The || stops at the first check that fails, so there is one message and its field keeps
        // the focus. CheckEntry has to be first, because it fills the entry that the currency
        // check at the end reads.
        if (!CheckEntry(entry) || !gbCounter->Check() || !gbCreditWarning->Check() || !ctEuroTemplate->Check() || !ctLocalTemplate->Check()
            || !gbReceiptPrinter->Check() || !CounterMoneyAllowsCurrency(entry)) {
            ShowFocusedPage();
            return;
        }
        const TCurrencySettings before{FOldExchangeRate, FOldCurrencyCode, FOldShowCreditInEuro};
        // Save throws when a write fails. That leaves this function before accept, so the dialog
        // stays open and no notice is posted.
        const int convertedExtras = Save(entry, before);
        const TOptionsContainer& store = *FShop.OptionsContainer;
        // Worked out from the store after Save, and so from the values now in force against those
        // FormShow found.
        const TOptionsNotices notices =
            TOptionsNotices::Of(before, {store.ExchangeRate, store.CurrencyCode, store.ShowCreditInEuro});
        // The language and the customer display are written only once Save has succeeded; a
        // failure there leaves both as they were in the file.
        const bool languageChanged = cbLanguage->Save(FShop.ShopFile(QStringLiteral(".ini")));
        gbCustomerDisplay->Save(FShop.ShopFile(QStringLiteral(".ini")));
        accept();
        if (convertedExtras > 0)
            ui::MessageBoxes::information(
                tr("The prices of the extra items were converted from %1 to %2 at the new rate: check them in Extra"
                   " items.")
                    .arg(CurrencyShown(CounterCurrencyCode(before.ExchangeRate, before.CurrencyCode)),
                         CurrencyShown(CounterCurrencyCode(store))));
        if (languageChanged)
            ui::MessageBoxes::information(TLanguageChoice::AppliesAtNextStart());
        // Posted after the store has its new values, so a window that reads the store on receiving
        // the notice finds the new currency.
        if (notices.SettingsChanged)
            FShop.Notices.Post(WM_CURRENCY_CHANGED);
        if (notices.CreditCurrencyChanged)
            FShop.Notices.Post(WM_CREDIT_CURRENCY_CHANGED);
    });
}

// A deposit is held in the drawer in the currency it was counted in, and set against its
// session's bill at the checkout: the counter's currency cannot change under it. The
// administrator takes those payments first.
bool TfOptions::CounterMoneyAllowsCurrency(const TOptionsEntry& AEntry)
{
    // The old side is what FormShow found and the new side is the entry, as the store still has
    // the old values at this point.
    const TCounterCurrencyChange change =
        TCounterCurrencyChange::Of(FOldExchangeRate, FOldCurrencyCode, AEntry.ExchangeRate, EnteredCurrencyCode());
    if (!change.Changes())
        return true;
    // Asked at the moment of OK and not when the dialog opened, so deposits taken in the meantime
    // count. When the currency stays the same, the return above spares the query.
    const QStringList held = HeldDeposits(FShop.dbDialnook);
    if (held.isEmpty())
        return true;
    ui::MessageBoxes::warning(tr("The counter's currency cannot change from %1 to %2 while deposits are held for"
                                 " sessions not paid yet:\r\n%3\r\nTake their payments first (Calls, Take payment),"
                                 " then change the currency.")
                                  .arg(CurrencyShown(change.From), CurrencyShown(change.To), held.join(QStringLiteral("\r\n"))));
    lcbCurrency->setFocus();
    return false;
}

QString TfOptions::EnteredCurrencyCode() const
{
    // With no currency found for the selection the stored code stands. The deposit check and Save
    // both ask here, so they judge and store the same code.
    return SelectedCurrencyFound() ? SelectedCurrencyCode() : FShop.OptionsContainer->CurrencyCode;
}

void TfOptions::reject()
{
    // Saving from the question goes through btnOkClick with all its checks, so a refused value
    // keeps the dialog open here too.
    FChanges.settle([this] { btnOkClick(); }, [this] { QDialog::reject(); });
}

bool TfOptions::CheckEntry(TOptionsEntry& AEntry)
{
    const auto problem = TOptionsEntry::Read(edGraceTime->text(), edBillingStep1->text(), edBillingStep2->text(),
                                             edExchangeRate->text(), AEntry);
    if (!problem)
        return true;
    ui::MessageBoxes::warning(problem->message);
    // The order has to match the values of the problem's field, which are used as the index. A new
    // kind of field there needs its place here, or the focus goes to the wrong box or past the end
    // of the array.
    QLineEdit* const fields[] = {edGraceTime, edBillingStep1, edBillingStep2, edExchangeRate};
    fields[static_cast<int>(problem->field)]->setFocus();
    fields[static_cast<int>(problem->field)]->selectAll();
    return false;
}

// Stores the checked entry and returns what ConvertExtraItemPrices reports, or 0 when the
// counter's currency stays the same. Throws ui::PlainFailure when the settings file or the
// transaction fails, with the container's fields not yet changed. Expects that the checks in
// btnOkClick have passed.
int TfOptions::Save(const TOptionsEntry& AEntry, const TCurrencySettings& ABefore)
{
    TOptionsContainer& store = *FShop.OptionsContainer;
    // The field may still hold too small a number, since the check on leaving it does not cover
    // every way to OK, such as pressing Enter inside it. The value is raised to the minimum after
    // a warning instead of stopping the save.
    int refreshPeriod = RefreshPeriodOf(edRefreshPeriod->text());
    if (refreshPeriod < MinBoothsRefreshPeriod) {
        ui::MessageBoxes::warning(tr("The refresh period cannot be less than 15 seconds."));
        refreshPeriod = MinBoothsRefreshPeriod;
    }
    // A lookup without a value has nothing to say: the stored value stays.
    const QVariant currencyId = lcbCurrency->value();
    const QVariant ratesGroupId = lcbRatesGroup->value();
    const int newCurrencyId = currencyId.isNull() ? store.CurrencyId : currencyId.toInt();
    const QString newCurrencyCode = EnteredCurrencyCode();
    // Read into a local once, so that the notices, the journal, CONFIG and the store all get the
    // same choice.
    const bool showCreditInEuro = rbCreditCurrencyEuro->isChecked();

    settings::IniFile ini(FShop.ShopFile(QStringLiteral(".ini")));
    try {
        // The file cannot take part in the database transaction. Written first, it can fail while
        // the database is still untouched.
        ini.writeStrings(InvoiceSection,
                         {{QStringLiteral("UseEuro"), rbEuro->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
                          {QStringLiteral("CurrencySign"), edCurrencySign->text()},
                          {QStringLiteral("CompanyName"), edCompanyName->text()},
                          {QStringLiteral("CompanyAddress"), edCompanyAddress->text()},
                          {QStringLiteral("Disclaimer"), settings::encodeList(DisclaimerLines(edDisclaimer->toPlainText()))},
                          {QStringLiteral("EuroTemplate"), ctEuroTemplate->Value()},
                          {QStringLiteral("LocalTemplate"), ctLocalTemplate->Value()}});
        gbReceiptPrinter->Value().Write(ini);
    } catch (const std::exception& failure) {
        throw ui::PlainFailure(tr("The options were not saved: the settings file cannot be written. Check that the"
                                  " shop's folder can be written, then press OK again."),
                               QString::fromUtf8(failure.what()));
    }

    // In CONFIG at once, with the local prices for a new rate in the same transaction, as
    // the last write before the store changes: a failure leaves the old rate with the
    // prices made for it, and the dialog open with nothing in memory changed.
    const TOptionsNotices notices = TOptionsNotices::Of(ABefore, {AEntry.ExchangeRate, newCurrencyCode, showCreditInEuro});
    // Comes from the typed entry against the old values, because whether the rates need
    // recalculating decides below who finishes the transaction.
    const bool recalculate = notices.Recalculate;
    // Built while the store still holds the old values, since the store is passed in beside the
    // new texts. An option that is missing from this list or from the two groups' Values does not
    // reach the journal.
    const TJournalEntry saved = OptionsSaved(
        store,
        QList<QPair<QString, QString>>{
            {QStringLiteral("grace_time"), ConfigIntegerText(AEntry.GraceTime)},
            {QStringLiteral("billing_step_1"), ConfigIntegerText(AEntry.BillingStep1)},
            {QStringLiteral("billing_step_2"), ConfigIntegerText(AEntry.BillingStep2)},
            {QStringLiteral("username"), edUsername->text()},
            {QStringLiteral("password"), edPassword->text()},
            {QStringLiteral("currency_code"), newCurrencyCode},
            {QStringLiteral("exchange_rate"), ConfigDoubleText(AEntry.ExchangeRate)},
            {QStringLiteral("default_rates_group_id"),
             ConfigIntegerText(ratesGroupId.isNull() ? store.DefaultRatesGroupId : ratesGroupId.toInt())},
            {QStringLiteral("booths_refresh_period"), ConfigIntegerText(refreshPeriod)},
            {QStringLiteral("allow_calls_on_close"), ConfigBooleanText(cbAllowCallsOnClose->isChecked())},
            {QStringLiteral("confirm_booth_actions"), ConfigBooleanText(cbConfirmBoothActions->isChecked())},
            {QStringLiteral("show_credit_in_euro"), ConfigBooleanText(showCreditInEuro)}}
            + gbCounter->Values() + gbCreditWarning->Values(),
        SignedInOperatorID(FShop));
    // The extra items' prices keep their worth in the counter's new currency.
    const TCounterCurrencyChange change =
        TCounterCurrencyChange::Of(ABefore.ExchangeRate, ABefore.CurrencyCode, AEntry.ExchangeRate, newCurrencyCode);
    int convertedExtras = 0;
    // Declared outside the try block so that the handler can still roll it back.
    db::Transaction trCurrency(FShop.dbDialnook, db::Transaction::WriteSnapshot);
    try {
        // The currency and its rate go through the same transaction as the converted prices and
        // the journal entry, so a reader never finds the new rate beside prices made for the old
        // one.
        store.WriteValues({{QStringLiteral("currency_id"), ConfigIntegerText(newCurrencyId)},
                           {QStringLiteral("currency_code"), newCurrencyCode},
                           {QStringLiteral("exchange_rate"), ConfigDoubleText(AEntry.ExchangeRate)},
                           {QStringLiteral("show_credit_in_euro"), ConfigBooleanText(showCreditInEuro)}},
                          trCurrency);
        if (change.Changes())
            convertedExtras = ConvertExtraItemPrices(FShop.dbDialnook, trCurrency, change.Factor);
        // Nothing is journalled when no option changed. Otherwise the entry belongs to this
        // transaction and disappears with it on a rollback.
        if (!saved.Before.isEmpty() || !saved.After.isEmpty())
            Journal::Append(trCurrency, saved);
        // Without a recalculation the work is committed here. With one, the open transaction is
        // handed to RecalculateRates, which has to finish it, as nothing after this commits. If
        // that function is not set, the throw takes the ordinary failure path, so the new rate is
        // not stored without its prices.
        if (!recalculate)
            trCurrency.commit();
        else if (RecalculateRates)
            RecalculateRates(notices.AskRecalculate, AEntry.ExchangeRate, trCurrency);
        else
            throw std::runtime_error(tr("the rates cannot be recalculated here").toStdString());
    } catch (const std::exception& failure) {
        // The transaction may have been ended before the exception came, so it is rolled back only
        // while it is still active.
        if (trCurrency.isActive())
            trCurrency.rollback();
        // Thrown on and not shown here, so that btnOkClick is left before it closes the dialog.
        // The message depends on which work was under way; the exception's own text goes along as
        // detail.
        throw ui::PlainFailure(
            recalculate ? tr("The rates could not be recalculated for the new exchange rate. The exchange rate, the"
                             " currency and the prices stay as they were; check that the database server is running,"
                             " then press OK again.")
                        : tr("The currency and exchange rate were not saved. Check that the database server is"
                             " running, then press OK again."),
            QString::fromUtf8(failure.what()));
    }

    // The counter's settings are written now: a booth started after OK already asks a deposit.
    store.WriteValues(gbCounter->Values() + gbCreditWarning->Values());
    // Reached only after the transaction has succeeded: from here on the entry is copied into the
    // container, field by field. A new option needs its line here, or it takes no effect in the
    // running program.
    gbCounter->Apply(store);
    gbCreditWarning->Apply(store);
    store.GraceTime = AEntry.GraceTime;
    store.BillingStep1 = AEntry.BillingStep1;
    store.BillingStep2 = AEntry.BillingStep2;
    store.BoothsRefreshPeriod = refreshPeriod;
    store.Username = edUsername->text();
    store.Password = edPassword->text();
    if (!ratesGroupId.isNull())
        store.DefaultRatesGroupId = ratesGroupId.toInt();
    store.CurrencyId = newCurrencyId;
    store.AllowCallsOnClose = cbAllowCallsOnClose->isChecked();
    store.ConfirmBoothActions = cbConfirmBoothActions->isChecked();
    store.CurrencyCode = newCurrencyCode;
    store.ExchangeRate = AEntry.ExchangeRate;
    store.ShowCreditInEuro = showCreditInEuro;
    // The XMLRPC object has an address of its own, which is set again now that the store holds the
    // new values.
    if (FShop.XMLRPC)
        FShop.XMLRPC->URL = store.RpcUrl;
    return convertedExtras;
}

// A check that refused a value put the focus on its field: its page comes to the front.
void TfOptions::ShowFocusedPage()
{
    // Finds the page by ancestry, as the field sits inside a group on the page and not on the page
    // directly. Without a focused field the loop does not run and the page stays.
    QWidget* const field = focusWidget();
    for (int i = 0; field && i < pgOptions->count(); ++i)
        if (pgOptions->widget(i)->isAncestorOf(field)) {
            pgOptions->setCurrentIndex(i);
            // Turning the page can move the focus to another control, so the field takes it back.
            field->setFocus();
        }
}

void TfOptions::btnExtraItemsClick()
{
    // The constructor reads the list and can throw db::DatabaseError, which is why the button's
    // connection calls this through ui::guarded. The items are saved by that dialog's own OK, so a
    // later Cancel of the options does not undo them.
    TfExtraItems items(FShop.dbDialnook, SignedInOperatorID(FShop), this);
    ui::ModalDialogs::exec(items);
}

// The row of the selected currency, or -1 when the list is not open, nothing is selected or the ID
// has no row. SelectedCurrencyCode turns the -1 into an empty code.
int TfOptions::SelectedCurrencyRow() const
{
    const QVariant selected = lcbCurrency->value();
    if (!dsetCurrencies->isActive() || selected.isNull())
        return -1;
    for (int row = 0; row < dsetCurrencies->rowCount(); ++row)
        if (dsetCurrencies->value(row, QStringLiteral("CURRENCY_ID")) == selected)
            return row;
    return -1;
}

QString TfOptions::SelectedCurrencyCode() const
{
    const int row = SelectedCurrencyRow();
    return row < 0 ? QString() : dsetCurrencies->value(row, QStringLiteral("CODE")).toString();
}

bool TfOptions::SelectedIsEuro() const
{
    // The euro's ID is set by FormShow, so the answer means something only after the lists have
    // been loaded.
    return lcbCurrency->value() == QVariant(FEuroCurrencyId);
}

// Brings everything that depends on the currency into line with the selection. The euro fixes the
// rate at 1, disables the rate's controls and hides the local choices. A currency with the code
// USD enables them and puts USD on both local buttons; the rate box then keeps its number until
// one is typed or fetched.
void TfOptions::lcbCurrencyPropertiesChange()
{
    if (!SelectedCurrencyFound())
        return;
    const QString code = SelectedCurrencyCode();
    const bool euro = SelectedIsEuro();
    lbWorkingCurrency->setText(code);
    if (euro)
        edExchangeRate->setText(QStringLiteral("1"));
    for (QWidget* control : std::initializer_list<QWidget*>{btnUpdateNow, lbEUR, lbWorkingCurrency, edExchangeRate})
        control->setEnabled(!euro);
    for (QRadioButton* local : {rbLocal, rbCreditCurrencyLocal}) {
        local->setText(code);
        local->setVisible(!euro);
    }
    ctLocalTemplate->SetVisible(!euro);
    // The local buttons are hidden now, so a choice left on one of them could be neither seen nor
    // changed; both pairs go to euro.
    if (euro) {
        rbEuro->setChecked(true);
        rbCreditCurrencyEuro->setChecked(true);
    }
    // If the invoice choice was on euro already, setChecked emits nothing, so the sign field is
    // brought up to date here.
    OnInvoiceCurrencyClick();
}

void TfOptions::btnUpdateNowClick()
{
    ui::guarded([this] {
        // Without a currency found, a service object or its authorization there is nothing to ask,
        // and the click does nothing.
        if (!SelectedCurrencyFound() || !FShop.XMLRPC || !FShop.XMLRPC->Authorized())
            return;
        double rate = 0;
        try {
            rate = FShop.XMLRPC->GetExchangeRate(SelectedCurrencyCode());
        } catch (const std::exception& failure) {
            // Thrown before the box is written, so the typed rate stays, as the message says.
            throw ui::PlainFailure(tr("The telephony service did not send the exchange rate of %1; the rate typed stays."
                                      " Check the connection to the service, then press Update now again.")
                                       .arg(SelectedCurrencyCode()),
                                   ui::MessageBoxes::applicationErrorText(QString::fromUtf8(failure.what())));
        }
        // Only the box changes. The rate counts as typed and is checked and stored with the rest
        // on OK; it has the same text form that FormShow uses.
        edExchangeRate->setText(ConfigDoubleText(rate));
    });
}

void TfOptions::OnInvoiceCurrencyClick()
{
    // Euro invoices always carry the euro sign; local ones the sign the administrator types.
    const bool euro = rbEuro->isChecked();
    if (euro)
        edCurrencySign->setText(EuroSign());
    // For euro invoices there is no sign to type, so the caption and the field disappear together.
    lbCurrencySign->setVisible(!euro);
    edCurrencySign->setVisible(!euro);
}

void TfOptions::edRefreshPeriodExit()
{
    // The minimum itself passes; a smaller number is replaced by it below, after the warning.
    if (RefreshPeriodOf(edRefreshPeriod->text()) >= MinBoothsRefreshPeriod)
        return;
    ui::MessageBoxes::warning(tr("The refresh period cannot be less than 15 seconds."));
    edRefreshPeriod->setText(QString::number(MinBoothsRefreshPeriod));
    // Not from inside the focus change that is still running.
    QMetaObject::invokeMethod(
        this, [this] {
            // This runs later from the event loop, when the dialog may have been closed already.
            // With this as the context object, Qt drops the call if the dialog has been destroyed
            // by then.
            if (isVisible())
                edRefreshPeriod->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

bool TfOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edRefreshPeriod && event->type() == QEvent::FocusOut) {
        // Only a move to another control of the dialog: a box opening or the dialog
        // closing takes the focus too, and must not warn.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason)
            ui::guarded([this] { edRefreshPeriodExit(); });
    }
    // The event is passed on in every case, so the field still handles its own loss of focus; the
    // filter only watches.
    return QDialog::eventFilter(watched, event);
}

void TfOptions::showEvent(QShowEvent* event)
{
    // A position kept from an earlier run wins over centring on the main window.
    const settings::IniFile ini(ui::PropStorage::iniFileName());
    // A kept position is recognised by its key in the settings. Without a main window there is
    // nothing to centre on, and the placing is left as it is.
    if (FShop.MainWindow && !ini.hasKey(QStringLiteral("TfOptions"), QStringLiteral("<P>.Left")))
        ui::centreOnParent(this, FShop.MainWindow);
    QDialog::showEvent(event);
}
