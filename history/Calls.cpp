/*
 * Shows the sessions and calls of a chosen period on three tabs (sessions with their calls, one
 * flat list of calls, held calls) and prints, exports or takes payment for them. Three selects
 * feed three data sets; the column tables tie their fields to the grids by name, and the money
 * tables move columns between euro and local fields without a new read. The constructor only
 * builds; the first show event sets the dates and reads the lists through btnRefreshClick.
 * Messages from the rest of the program arrive in event() and lead to a new read or new captions.
 */
#include "history/Calls.h"

#include "history/Checkout.h"

#include "history/HeldCallsView.h"
#include "history/PrintPreview.h"
#include "history/callDetail.h"
#include "history/callsRange.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MasterDetailView.h"
#include "platform/ui/MdiChild.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/SaveFolder.h"
#include "platform/ui/PlaceholderRoom.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/xls/BiffWorkbook.h"
#include "platform/xls/ExportFileName.h"
#include "platform/xls/XlsxWorkbook.h"
#include "shop/Operator.h"
#include "shop/counterCurrency.h"
#include "shop/destination.h"
#include "shop/displayCurrency.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

// The window that is open, set by its constructor and cleared by its destructor; null while there
// is none.
TfCalls* fCalls = nullptr;

namespace {

// The line break put between the pieces keeps "FROM" and the next piece apart, so a piece needs no
// space at its end: Lines({"a", "b"}) gives "a\nb". The pieces are read as Latin-1.
QString Lines(std::initializer_list<const char*> lines)
{
    QStringList text;
    for (const char* line : lines)
        text.append(QString::fromLatin1(line));
    return text.join(QLatin1Char('\n'));
}

// Left joins to OPERATORS: a session keeps whatever operator id it was started with, also
// one of a shop without operators (0) or of an operator deleted since, and is billed all the same.
const QString SessionsSql = Lines({
    "SELECT", " SESSION_ID,", " SESSIONS.OPERATOR_ID,", " OPERATORS.USERNAME,", " BOOTH_ID,", " LAST_CDR_ID,",
    " START_DATE,", " STOP_DATE,", " NUM_CALLS,", " BOOTH_NUM,", " TOTAL_COST_EURO,", " TOTAL_COST_LOCAL,",
    " (SELECT COUNT(*) FROM LIVE_PAYMENTS WHERE LIVE_PAYMENTS.SESSION_ID = SESSIONS.SESSION_ID) AS PAID", "FROM",
    " SESSIONS", "LEFT JOIN OPERATORS ON (SESSIONS.OPERATOR_ID = OPERATORS.OPERATOR_ID)",
    "WHERE START_DATE >= :AStartDate and START_DATE <= :AStopDate", "and NUM_CALLS > 0", "ORDER BY START_DATE"});

// The period is tested on the start of the call's session, not on the call: with a session started
// at 23:50, its call of 00:05 belongs to the day before, beside its session in the grouped list.
// The plan names two indexes, so Firebird refuses the statement if either is dropped or renamed. A
// null in one of the amounts added makes the total null.
const QString CallsSql = Lines({
    "SELECT", " CALL_ID,", " CALLS.SESSION_ID,", " CALLED_NUM,", " CONNECT_TIME,", " CALL_LENGTH_S,", " CALL_LENGTH_R,",
    " BILL_LENGTH_S,", " BILL_LENGTH_R,", " ROUTE_NAME,", " PURCHASING_PRICE_EURO,", " SELLING_PRICE_EURO,",
    " CONNECTION_FEE_EURO,", " PURCHASING_PRICE_LOCAL,", " SELLING_PRICE_LOCAL,", " CONNECTION_FEE_LOCAL,", " VAT_EURO,",
    " VAT_LOCAL,", " (SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO) AS TOTAL_EURO,",
    " (SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL) AS TOTAL_LOCAL", "FROM", " CALLS ",
    "INNER JOIN SESSIONS ON (CALLS.SESSION_ID = SESSIONS.SESSION_ID)",
    "WHERE START_DATE >= :AStartDate and START_DATE <= :AStopDate ",
    // From the period's sessions to their calls. Left to itself, with the statistics an
    // index keeps from when its table was empty, Firebird reads every call ever made and
    // looks its session up: 26 s for a month of a shop with ten years behind it, 60 ms so.
    "PLAN JOIN (SESSIONS INDEX (IX_SESSIONS_START_DATE), CALLS INDEX (FK_CALLS_SESSION))"});

// Here the period is tested on the call's own CONNECT_TIME, so the flat list can differ from the
// grouped one at the edges of a period: a call of 00:05 in a session started at 23:50 counts for
// the new day. The call fields keep the names they have in CallsSql, so the printed call detail
// can read its CALL_ID from either set.
const QString SessionsCallsSql = Lines({
    "select", " calls.call_id,", " calls.session_id,", " calls.called_num,", " calls.connect_time,",
    " calls.call_length_s,", " calls.call_length_r,", " calls.bill_length_s,", " calls.bill_length_r,",
    " calls.route_name,", " calls.purchasing_price_euro,", " calls.selling_price_euro,", " calls.connection_fee_euro,",
    " calls.purchasing_price_local,", " calls.selling_price_local,", " calls.connection_fee_local,", " calls.vat_euro,",
    " calls.vat_local,", " sessions.operator_id,", " sessions.booth_num,", " operators.username,",
    " (SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO) AS TOTAL_EURO,",
    " (SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL) AS TOTAL_LOCAL", "from calls",
    "join sessions on (calls.session_id = sessions.session_id)",
    "left join operators on (sessions.operator_id = operators.operator_id)",
    "WHERE calls.connect_time >= :AStartDate and calls.connect_time <= :AStopDate "});

using ui::Display;
using Kind = ui::FooterSummary::Kind;

// One row of a column table, handed to a view by AddColumns. The members from Kind on have
// defaults, so a plain text column is written with the first four alone.
struct TColumn
{
    // Bind and FormShow find a column by this name, so a rename here has to be made in the money
    // tables and in FormShow too.
    const char* Name;
    // The untranslated text, marked for the translators in the tables and looked up by Translated
    // when the column is added.
    const char* Caption;
    // The field of the view's select that fills the column. For a money column it is only the
    // starting value: Bind replaces it.
    const char* Field;
    int Width;
    // Within this struct the name hides the alias Kind declared above; in the tables, which stand
    // outside it, Kind::Sum still means the footer's kind.
    Display Kind = Display::Text;
    ui::FooterSummary Footer = {};
    bool DestinationOfNumber = false;   // the field is a called number; the column shows where it goes
};

// Stands before the tables because they copy it while they are initialised, and objects at this
// level are initialised from top to bottom.
const ui::FooterSummary Sum = {Kind::Sum, {}};

// Money columns start on their euro fields; SelectCurrency binds them by the choice.
const TColumn SessionsColumns[] = {
    {"colSessionsOperator", QT_TRANSLATE_NOOP("TfCalls", "Operator"), "USERNAME", 80},
    {"colSessionsBoothNumber", QT_TRANSLATE_NOOP("TfCalls", "Booth"), "BOOTH_NUM", 99},
    {"colSessionsStartDate", QT_TRANSLATE_NOOP("TfCalls", "Start"), "START_DATE", 137},
    {"colSessionsStopDate", QT_TRANSLATE_NOOP("TfCalls", "Stop"), "STOP_DATE", 129},
    {"colSessionsNumCalls", QT_TRANSLATE_NOOP("TfCalls", "Calls"), "NUM_CALLS", 64, Display::Text, {Kind::Sum, QStringLiteral("####")}},
    {"colSessionsTotalCost", QT_TRANSLATE_NOOP("TfCalls", "Total cost"), "total_cost_euro", 0, Display::Money, Sum},
    {"colSessionsPaid", QT_TRANSLATE_NOOP("TfCalls", "Paid"), "PAID", 50, Display::CheckBox},
};

// CALLED_NUM feeds two columns: the number as it is, and the place it belongs to, which the last
// member asks for. No footers are given, since CreateGrid turns no footer on for this detail view.
const TColumn CallsColumns[] = {
    {"colCallsCalledNumber", QT_TRANSLATE_NOOP("TfCalls", "Called number"), "CALLED_NUM", 103},
    {"colCallsRouteName", QT_TRANSLATE_NOOP("TfCalls", "Destination"), "ROUTE_NAME", 195},
    {"colCallsCountry", QT_TRANSLATE_NOOP("TfCalls", "Country and place"), "CALLED_NUM", 195, Display::Text, {}, true},
    {"colCallsConnectTime", QT_TRANSLATE_NOOP("TfCalls", "Start"), "CONNECT_TIME", 131},
    {"colCallsSessionLength", QT_TRANSLATE_NOOP("TfCalls", "Length"), "CALL_LENGTH_R", 0, Display::TimeOfDay},
    {"colCallsPurchasingPrice", QT_TRANSLATE_NOOP("TfCalls", "Purchasing price"), "purchasing_price_euro", 0, Display::Money},
    {"colCallsBillLength", QT_TRANSLATE_NOOP("TfCalls", "Bill length"), "BILL_LENGTH_R", 0, Display::TimeOfDay},
    {"colCallsSellingPrice", QT_TRANSLATE_NOOP("TfCalls", "Selling price"), "selling_price_euro", 0, Display::Money},
    {"colCallsConnectionFee", QT_TRANSLATE_NOOP("TfCalls", "Connection fee"), "connection_fee_euro", 0, Display::Money},
    {"colCallsVAT", QT_TRANSLATE_NOOP("TfCalls", "VAT"), "vat_euro", 0, Display::Money},
    {"colCallsCallTotal", QT_TRANSLATE_NOOP("TfCalls", "Total"), "total_euro", 0, Display::Money},
};

// The flat list has no session row above its calls, so operator and booth are columns of their
// own. The names differ from those in CallsColumns because MoneyCaption searches the tables one
// after another and takes the first match.
const TColumn SessionsCallsColumns[] = {
    {"colSessionsCallsUsername", QT_TRANSLATE_NOOP("TfCalls", "Operator"), "USERNAME", 82},
    {"colSessionsCallsBoothNum", QT_TRANSLATE_NOOP("TfCalls", "Booth"), "BOOTH_NUM", 69},
    {"colSessionsCallsCalledNum", QT_TRANSLATE_NOOP("TfCalls", "Called number"), "CALLED_NUM", 93},
    {"colSessionsCallsRouteName", QT_TRANSLATE_NOOP("TfCalls", "Destination"), "ROUTE_NAME", 127},
    {"colSessionsCallsCountry", QT_TRANSLATE_NOOP("TfCalls", "Country and place"), "CALLED_NUM", 160, Display::Text, {}, true},
    {"colSessionsCallsConnectTime", QT_TRANSLATE_NOOP("TfCalls", "Start"), "CONNECT_TIME", 131},
    {"colSessionsCallsCallLengthR", QT_TRANSLATE_NOOP("TfCalls", "Length"), "CALL_LENGTH_R", 73, Display::TimeOfDay, Sum},
    {"colSessionsCallsPurchasingPrice", QT_TRANSLATE_NOOP("TfCalls", "Purchasing price"), "purchasing_price_euro", 57, Display::Money, Sum},
    {"colSessionsCallsBillLengthR", QT_TRANSLATE_NOOP("TfCalls", "Bill length"), "BILL_LENGTH_R", 66, Display::TimeOfDay, Sum},
    {"colSessionsCallsSellingPrice", QT_TRANSLATE_NOOP("TfCalls", "Selling price"), "selling_price_euro", 63, Display::Money, Sum},
    {"colSessionsCallsConnectionFee", QT_TRANSLATE_NOOP("TfCalls", "Connection fee"), "connection_fee_euro", 0, Display::Money, Sum},
    {"colSessionsCallsVAT", QT_TRANSLATE_NOOP("TfCalls", "VAT"), "vat_euro", 0, Display::Money, Sum},
    {"colSessionsCallsCallTotal", QT_TRANSLATE_NOOP("TfCalls", "Total cost"), "total_euro", 0, Display::Money, Sum},
};

// Pairs a money column with the two fields it can show. Both fields must be in the select behind
// the view, as the choice of currency does not read the data again.
struct TMoneyBinding
{
    // A Name from the column table of the same view.
    const char* Column;
    const char* Euro;
    const char* Local;
};

// A session row has one money column; the prices behind it are in its calls.
const TMoneyBinding SessionsMoney[] = {{"colSessionsTotalCost", "total_cost_euro", "total_cost_local"}};

// The two total fields are no table columns: CallsSql adds them up from selling price, connection
// fee and VAT.
const TMoneyBinding CallsMoney[] = {
    {"colCallsPurchasingPrice", "purchasing_price_euro", "purchasing_price_local"},
    {"colCallsSellingPrice", "selling_price_euro", "selling_price_local"},
    {"colCallsConnectionFee", "connection_fee_euro", "connection_fee_local"},
    {"colCallsVAT", "vat_euro", "vat_local"},
    {"colCallsCallTotal", "total_euro", "total_local"},
};

// The same fields as in CallsMoney under the flat list's column names. A money column added to
// SessionsCallsColumns needs a row here too, or it stays on euro amounts with a caption that names
// no currency.
const TMoneyBinding SessionsCallsMoney[] = {
    {"colSessionsCallsPurchasingPrice", "purchasing_price_euro", "purchasing_price_local"},
    {"colSessionsCallsSellingPrice", "selling_price_euro", "selling_price_local"},
    {"colSessionsCallsConnectionFee", "connection_fee_euro", "connection_fee_local"},
    {"colSessionsCallsVAT", "vat_euro", "vat_local"},
    {"colSessionsCallsCallTotal", "total_euro", "total_local"},
};

// The context has to be the one given to QT_TRANSLATE_NOOP in the tables, and the class name that
// tr and QT_TR_NOOP use; with another one the text comes back untranslated.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TfCalls", text);
}

// One list for every grid of the window: the same numbers come back in each.
QVariant DestinationText(const QVariant& ACalledNumber)
{
    // A static of the function, so it outlives the window: opening the window again goes on with
    // the same cache.
    static TDestinationCache destinations;
    return destinations.Of(ACalledNumber.toString()).Text();
}

// Taking the array by reference lets the compiler find its length, so a row added to a table needs
// no count changed. Columns appear in the order of the table. A column without DestinationOfNumber
// gets an empty function, that is, no conversion of its value.
template <class View, std::size_t N>
void AddColumns(View* view, const TColumn (&columns)[N])
{
    for (const TColumn& c : columns)
        view->addColumn({QString::fromLatin1(c.Name), Translated(c.Caption), QString::fromLatin1(c.Field), c.Width,
                         c.Kind, c.Footer, c.DestinationOfNumber ? DestinationText : std::function<QVariant(const QVariant&)>()});
}

// Starts from the plain caption in the column table, not from the one on screen, so changing the
// currency several times does not pile up codes: "Total" becomes "Total, EUR" and later "Total,
// €", not both.
QString MoneyCaption(const char* AColumn, const QString& ACurrency)
{
    // A generic lambda, because the three tables differ in length and so are of different types.
    const auto find = [AColumn](const auto& columns) -> const char* {
        for (const TColumn& c : columns)
            if (qstrcmp(c.Name, AColumn) == 0)
                return c.Caption;
        return nullptr;
    };
    const char* caption = find(SessionsColumns);
    if (!caption)
        caption = find(CallsColumns);
    if (!caption)
        caption = find(SessionsCallsColumns);
    // The pattern itself is translated, so a language can order caption and currency its own way.
    // Both arguments go into one arg call, which leaves a percent sign inside the caption alone.
    return QCoreApplication::translate("TfCalls", "%1, %2").arg(Translated(caption), ACurrency);
}

// Binds the money columns to the currency shown, their captions naming it ("Total, €").
template <class View, std::size_t N>
void Bind(View* view, const TMoneyBinding (&bindings)[N], bool local, const QString& currency)
{
    for (const TMoneyBinding& b : bindings) {
        // Looked up by name each time, so the order of a column table can change without touching
        // the money tables.
        const int column = view->columnIndex(QString::fromLatin1(b.Column));
        view->setColumnField(column, QString::fromLatin1(local ? b.Local : b.Euro));
        view->setColumnCaption(column, MoneyCaption(b.Column, currency));
    }
}

// Switches a data set's filter off again however the print ended.
class FilterOff
{
public:
    // Keeps a reference, so the data set must outlive this object. It does not set the filter: the
    // caller does that first and then creates the object.
    explicit FilterOff(db::DataSet& set) : set(set) {}
    ~FilterOff()
    {
        // An exception that leaves a destructor ends the program, so the two calls run inside
        // ui::guarded.
        ui::guarded([this] {
            set.setFiltered(false);
            set.setFilter(QString());
        });
    }

private:
    db::DataSet& set;
};

} // namespace

TfCalls::TfCalls(TShop& shop, QWidget* parent)
    : QWidget(parent)
    , dsetSessions(shop.dbDialnook)
    , dsetCalls(shop.dbDialnook)
    , dsetSessionsCalls(shop.dbDialnook)
    , dsourceSessions(&dsetSessions)
    , dsourceCalls(&dsetCalls)
    , dsourceSessionsCalls(&dsetSessionsCalls)
    , FShop(shop)
{
    // Set on construction, so the newest window is the one the pointer names.
    fCalls = this;
    setObjectName(QStringLiteral("TfCalls"));
    setWindowTitle(tr("Calls"));
    setFont(QFont(QStringLiteral("Verdana")));
    resize(996, 506);
    // The order matters: CreateGrid puts the actions of CreateActions on the toolbar and the panel
    // of CreateFilterPanel into the layout, and its views take their fields from the data sets.
    CreateDataSets();
    CreateActions();
    CreateFilterPanel();
    CreateGrid();
}

TfCalls::~TfCalls()
{
    // A newer window may have taken the pointer over by now; then it has to stay as it is.
    if (fCalls == this)
        fCalls = nullptr;
}

void TfCalls::CreateDataSets()
{
    // Pairs each set with its select, so the three get the same transactions in one loop. Nothing
    // is opened here: the period's parameters have no values yet.
    const std::pair<db::DataSet*, const QString*> sets[] = {
        {&dsetSessions, &SessionsSql}, {&dsetCalls, &CallsSql}, {&dsetSessionsCalls, &SessionsCallsSql}};
    for (const auto& [set, sql] : sets) {
        set->setReadTransaction(FShop.trDefault());
        set->setUpdateTransaction(FShop.trDefaultUpdate());
        set->setSelectSql(*sql);
    }
    dsetSessions.setObjectName(QStringLiteral("dsetSessions"));
    dsetSessions.setKeyField(QStringLiteral("SESSION_ID"));
    // The invoice template names its calls by this name.
    dsetCalls.setObjectName(QStringLiteral("dsetCalls"));
    dsetCalls.setKeyField(QStringLiteral("CALL_ID"));
    dsetSessionsCalls.setObjectName(QStringLiteral("dsetSessionsCalls"));
    dsetSessionsCalls.setKeyField(QStringLiteral("CALL_ID"));
}

void TfCalls::CreateActions()
{
    // Makes one action owned by the window and ties it to a member function. The captions are
    // marked with QT_TR_NOOP inside TfCalls, which gives the context Translated looks in.
    auto action = [this](QAction*& target, const char* caption, const QString& icon, QStyle::StandardPixmap fallback,
                         void (TfCalls::*handler)()) {
        target = new QAction(ui::themeIcon(icon, fallback), Translated(caption), this);
        target->setProperty("category", QStringLiteral("Calls"));
        // The handler is captured by value, since the lambda's parameters are gone by the time the
        // action is triggered. An exception from the handler ends up in ui::guarded instead of
        // passing through Qt's event loop.
        connect(target, &QAction::triggered, this, [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    action(aPrintInvoice, QT_TR_NOOP("&Print invoice"), QStringLiteral("document-print"), QStyle::SP_FileDialogDetailedView,
           &TfCalls::aPrintInvoiceExecute);
    action(aPrintCallDetail, QT_TR_NOOP("Call &detail"), QStringLiteral("document-properties"), QStyle::SP_FileDialogInfoView,
           &TfCalls::aPrintCallDetailExecute);
    action(aTakePayment, QT_TR_NOOP("&Take payment"), QStringLiteral("wallet-open"), QStyle::SP_DialogApplyButton,
           &TfCalls::aTakePaymentExecute);
    action(aExportToExcel, QT_TR_NOOP("&Export to Excel"), QStringLiteral("x-office-spreadsheet"), QStyle::SP_DialogSaveButton,
           &TfCalls::aExportToExcelExecute);
    action(aClose, QT_TR_NOOP("&Close"), QStringLiteral("window-close"), QStyle::SP_DialogCloseButton, &TfCalls::aCloseExecute);

    // One dialog serves all exports; aExportToExcelExecute sets its folder and file name anew each
    // time.
    SaveDialog = new QFileDialog(this);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setFileMode(QFileDialog::AnyFile);
    // The export compares the chosen filter with the first of these texts, so the wording in both
    // places must stay the same.
    SaveDialog->setNameFilters({tr("Excel 2007 workbook (*.xlsx)"), tr("Excel files (*.xls)")});
    // No default suffix: the dialog would add the same one whichever type is chosen. The
    // export names the file by the type and would be asked by the dialog about the name
    // typed, which may not be the one written: it asks about the one it writes.
    SaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
}

void TfCalls::CreateFilterPanel()
{
    pnlBottom = new QWidget(this);
    pnlBottom->setFixedHeight(49);
    Days = TPeriodPicker::Create(pnlBottom);
    btnRefresh = new QPushButton(tr("Refresh"), pnlBottom);
    btnRefresh->setFlat(true);
    lbCurrencyLegend = new QLabel(tr("Show prices in:"), pnlBottom);
    rbEuro = new QRadioButton(tr("EUR"), pnlBottom);
    rbLocal = new QRadioButton(tr("Local"), pnlBottom);
    // Checking a button from code emits no clicked signal, and clicked is what SelectCurrency
    // hangs on. That matters here, because the views it binds are made later, in CreateGrid.
    rbEuro->setChecked(true);

    auto* row = new QHBoxLayout(pnlBottom);
    row->addWidget(Days.lbFrom);
    row->addWidget(Days.edStartDate);
    row->addSpacing(8);
    row->addWidget(Days.lbTo);
    row->addWidget(Days.edStopDate);
    row->addSpacing(8);
    row->addWidget(btnRefresh);
    row->addSpacing(24);
    row->addWidget(lbCurrencyLegend);
    row->addWidget(rbEuro);
    row->addWidget(rbLocal);
    row->addSpacing(24);
    edSearch = new QLineEdit(pnlBottom);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setPlaceholderText(tr("Search number or destination"));
    edSearch->setClearButtonEnabled(true);
    edSearch->setMinimumWidth(200);
    ui::fitPlaceholder(edSearch);
    row->addWidget(edSearch);
    row->addStretch();
    // The list of every call is the one searched, so typing shows it.
    connect(edSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        // grSessions does not exist yet when this is connected; it does by the time somebody
        // types. Emptying the box is a text change as well and runs the same two steps.
        ui::guarded([this, text] {
            // Level 1 is the flat list, by the order of the addLevel calls in CreateGrid.
            // Switching to it fires activeLevelChanged, which reads the list if that is still
            // pending.
            grSessions->setActiveLevel(1);
            grdbtvSessionsCalls->setSearch(text, {QStringLiteral("CALLED_NUM"), QStringLiteral("ROUTE_NAME")});
        });
    });

    connect(btnRefresh, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnRefreshClick(); }); });
    for (QRadioButton* choice : {rbEuro, rbLocal})
        connect(choice, &QRadioButton::clicked, this, [this] { ui::guarded([this] { SelectCurrency(); }); });
}

void TfCalls::CreateGrid()
{
    // Made before the toolbar and the grid, since its two actions go on the one and its view
    // becomes a tab of the other.
    HeldCalls = new THeldCallsView(FShop, this);
    auto* toolBar = new ui::LargeButtonsToolBar(tr("Calls"), this);
    toolBar->addGroup({aPrintInvoice, aPrintCallDetail, aTakePayment, aExportToExcel});
    toolBar->addGroup({HeldCalls->aBillHeldCall, HeldCalls->aDismissHeldCall});
    toolBar->addAtRightEnd({aClose});

    grdbtvSessions = new ui::MasterDetailView;
    grdbtvSessions->setDataSource(&dsourceSessions);
    AddColumns(grdbtvSessions, SessionsColumns);
    grdbtvSessions->setFooterVisible(true);
    grdbtvSessions->setColumnsFitted(true);

    grdbtvCalls = new ui::GridView;
    grdbtvCalls->setDataSource(&dsourceCalls);
    AddColumns(grdbtvCalls, CallsColumns);
    // Ties the calls to their session by SESSION_ID in both sets. Both selects take the same
    // period on START_DATE, so a listed session finds its calls in the detail set.
    grdbtvSessions->setDetail(grdbtvCalls, QStringLiteral("SESSION_ID"), QStringLiteral("SESSION_ID"));

    grdbtvSessionsCalls = new ui::GridView;
    grdbtvSessionsCalls->setDataSource(&dsourceSessionsCalls);
    AddColumns(grdbtvSessionsCalls, SessionsCallsColumns);
    grdbtvSessionsCalls->setFooterVisible(true);
    grdbtvSessionsCalls->setSortable(true);
    for (ui::GridView* view : {grdbtvCalls, grdbtvSessionsCalls})
        view->setColumnsFitted(true);

    grSessions = new ui::Grid(this);
    // The order gives the level numbers: 0 grouped, 1 ungrouped, 2 held. The search box relies on
    // 1.
    grSessions->addLevel(grdbtvSessions, tr("Grouped"));
    grSessions->addLevel(grdbtvSessionsCalls, tr("Ungrouped"));
    grSessions->addLevel(HeldCalls->grdbtvHeldCalls, tr("Held"));
    // A billed call is in its session's bill now.
    connect(HeldCalls, &THeldCallsView::Billed, this, [this] { ui::guarded([this] { WMDatabaseEvent(CHANGED_CALLS_PARAM); }); });
    // Fires on a change to any tab; LoadUngroupedWhenShown itself returns unless the flat list is
    // the one shown and still to be read.
    connect(grSessions, &ui::Grid::activeLevelChanged, this,
            [this] { ui::guarded([this] { LoadUngroupedWhenShown(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(pnlBottom);
    // The stretch gives the grid the height that the toolbar and the fixed panel leave.
    layout->addWidget(grSessions, 1);
}

void TfCalls::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the window is shown again; only the first may set the dates,
    // or a period chosen by the operator would be lost.
    if (FShown)
        return;
    // Set before FormShow, so a show event arriving while it runs does not start it a second time.
    FShown = true;
    ui::guarded([this] { FormShow(); });
}

void TfCalls::FormShow()
{
    // No operator at all counts as one who is not an administrator.
    if (!FShop.CurrentOperator || !FShop.CurrentOperator->IsAdmin) {
        // What the shop paid for a call is for administrators only.
        grdbtvCalls->setColumnVisible(grdbtvCalls->columnIndex(QStringLiteral("colCallsPurchasingPrice")), false);
        grdbtvSessionsCalls->setColumnVisible(
            grdbtvSessionsCalls->columnIndex(QStringLiteral("colSessionsCallsPurchasingPrice")), false);
    }
    HeldCalls->SetAdministrator(FShop.CurrentOperator && FShop.CurrentOperator->IsAdmin);
    // Both ends are today, so the window opens with the calls of the current day. The dates must
    // be set before the refresh below, which takes its period from them.
    Days.edStartDate->setDate(QDate::currentDate());
    Days.edStopDate->setDate(QDate::currentDate());
    WMSettingsChanged();
    SelectCurrency();
    btnRefreshClick();
}

// A changed parameter, or rows changed in the database, show up only when the select runs again,
// so the set is closed first. The current row does not survive this.
void TfCalls::Reopen(db::DataSet& ADataSet)
{
    ADataSet.close();
    ADataSet.open();
}

void TfCalls::btnRefreshClick()
{
    // With a period that is not accepted, the lists keep the rows they have.
    if (!Days.Accepted())
        return;
    const TCallsRange range = Days.Range();
    // The three selects use the same two parameter names, and both ends are inclusive. The flat
    // list gets its values here too, although it may be opened much later, on a change of tab.
    for (db::DataSet* set : {&dsetSessions, &dsetCalls, &dsetSessionsCalls}) {
        set->setParam(QStringLiteral("AStartDate"), range.AStartDate);
        set->setParam(QStringLiteral("AStopDate"), range.AStopDate);
    }
    Reopen(dsetSessions);
    Reopen(dsetCalls);
    HeldCalls->Load(range.AStartDate, range.AStopDate);
    // A long range holds each call twice; the second list is read when its tab is first
    // looked at, so a shop that never leaves the grouped tab waits for one list only.
    dsetSessionsCalls.close();
    // Example: with the grouped tab active, the call below returns at once and the flag stays set;
    // the first change to the ungrouped tab then reads the list. With the ungrouped tab active it
    // is read right now.
    FUngroupedPending = true;
    LoadUngroupedWhenShown();
}

void TfCalls::LoadUngroupedWhenShown()
{
    if (!FUngroupedPending || grSessions->activeView() != grdbtvSessionsCalls)
        return;
    // Cleared before the opening, so a read that throws is not repeated at each change of tab; the
    // next Refresh sets it again.
    FUngroupedPending = false;
    dsetSessionsCalls.open();
}

void TfCalls::SelectCurrency()
{
    // The choice of the radio button is weighed together with the exchange rate; the result
    // decides both the fields and the currency named in the captions.
    const bool local = ShowLocalAmounts(FShop.OptionsContainer->ExchangeRate, rbLocal->isChecked());
    const QString currency = CurrencyShown(local ? FShop.OptionsContainer->CurrencyCode : QStringLiteral("EUR"));
    Bind(grdbtvSessions, SessionsMoney, local, currency);
    Bind(grdbtvCalls, CallsMoney, local, currency);
    Bind(grdbtvSessionsCalls, SessionsCallsMoney, local, currency);
    HeldCalls->SelectCurrency(local, currency);
    // Takes the focus from the radio button just clicked back to the list, so the keyboard works
    // there again.
    if (QWidget* view = grSessions->activeView())
        view->setFocus();
}

void TfCalls::WMSettingsChanged()
{
    const TOptionsContainer& options = *FShop.OptionsContainer;
    rbLocal->setText(options.CurrencyCode);
    // Depends on the exchange rate. When the local currency is not offered, the legend and both
    // buttons go, as there is nothing left to choose.
    const bool offered = LocalCurrencyOffered(options.ExchangeRate);
    lbCurrencyLegend->setVisible(offered);
    rbEuro->setVisible(offered);
    rbLocal->setVisible(offered);
    // A hidden button could still be checked, so the choice goes back to euro. This emits no
    // clicked signal; the call below is what brings the columns in line.
    if (!offered)
        rbEuro->setChecked(true);
    // The local currency's code is in the money captions.
    SelectCurrency();
}

void TfCalls::WMDatabaseEvent(qintptr AParam)
{
    // Reached from a database event and from a held call being billed, which passes this same
    // value. Other events leave the lists alone.
    if (AParam != CHANGED_CALLS_PARAM)
        return;
    // The ungrouped list keeps its rows until Refresh, as the shop has always had it.
    Reopen(dsetSessions);
    // Read together with the sessions, so that a session and the calls shown under it are of the
    // same state.
    Reopen(dsetCalls);
    HeldCalls->Reload();
}

void TfCalls::aPrintInvoiceExecute()
{
    // A negative row number means no row is chosen, as in an empty list.
    if (!dsetSessions.isActive() || dsetSessions.recNo() < 0)
        return;
    const QVariant session = dsetSessions.value(QStringLiteral("session_id"));
    if (session.isNull())
        return;
    // Narrows the calls already loaded to this session. They were selected by the start of the
    // session, so the invoice has all of them, also those connected after the period's end: a
    // session started at 23:50 keeps its call of 00:05.
    dsetCalls.setFilter(QStringLiteral("session_id = ") + QString::number(session.toLongLong()));
    dsetCalls.setFiltered(true);
    // Declared outside the try block, so the filter goes off when the method ends, after an error
    // message has been closed too.
    const FilterOff off(dsetCalls);
    try {
        FShop.NeedDialogs();
        fPrintPreview->PrintInvoice(dsetCalls);
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(QString::fromUtf8(failure.what()));
    }
}

// The call chosen on the active tab, printed on its own for a customer who disputes it.
void TfCalls::aPrintCallDetailExecute()
{
    // On the grouped tab, and on the held one as well, this is the current row of the sessions'
    // detail list.
    db::DataSet& calls = grSessions->activeView() == grdbtvSessionsCalls ? dsetSessionsCalls : dsetCalls;
    if (!calls.isActive() || calls.recNo() < 0)
        return;
    const QVariant call = calls.value(QStringLiteral("CALL_ID"));
    if (call.isNull())
        return;
    const TOptionsContainer& options = *FShop.OptionsContainer;
    // The same rule as in SelectCurrency, so the page shows the currency that the grids show.
    const bool local = ShowLocalAmounts(options.ExchangeRate, rbLocal->isChecked());
    // Read by the call's id from the database, not from the row on screen. An exception here
    // passes the try block by and reaches the ui::guarded around the action.
    const TCallDetail detail = CallDetailOf(FShop.dbDialnook, FShop.trDefault(), call.toInt(), local);
    // The options as they stand now; the flag is set for an AfricaMode of exactly 1.
    const TBillingRules rules{options.GraceTime, options.BillingStep1, options.BillingStep2, options.AfricaMode == 1};
    const QString page = CallDetailPage(detail, rules, local ? options.CurrencyCode : QStringLiteral("\u20AC"),
                                        DestinationOf(detail.CalledNum).Text());
    try {
        fPrintPreview->PrintPage(page, QStringLiteral("call-%1.pdf").arg(detail.CallID), tr("Call detail"));
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(QString::fromUtf8(failure.what()));
    }
}

// A session whose checkout was cancelled (or made before checkout was on) is paid now,
// and its invoice then shows the payment.
void TfCalls::aTakePaymentExecute()
{
    if (!dsetSessions.isActive() || dsetSessions.recNo() < 0)
        return;
    const QVariant session = dsetSessions.value(QStringLiteral("session_id"));
    if (session.isNull())
        return;
    // PAID is the number of the session's LIVE_PAYMENTS rows when the list was last read, so
    // anything above 0 means paid.
    if (dsetSessions.value(QStringLiteral("PAID")).toInt() > 0) {
        ui::MessageBoxes::information(tr("This session is paid already."));
        return;
    }
    TfCheckout checkout(FShop, session.toInt(), this);
    if (ui::ModalDialogs::exec(checkout) != QDialog::Accepted)
        return;
    const int row = dsetSessions.recNo();
    // The payment count comes with the select, so the Paid box changes only after a new read.
    Reopen(dsetSessions);
    if (row < dsetSessions.rowCount())
        dsetSessions.setRecNo(row);
    aPrintInvoiceExecute();
}

void TfCalls::aExportToExcelExecute()
{
    // The period in the name, so the files of several periods tell themselves apart.
    SaveDialog->setDirectory(ui::saveFolder());
    // For March 2024 this proposes calls-2024-03-01-2024-03-31.xlsx. ISO dates sort by name and
    // hold no character that a file name forbids.
    SaveDialog->selectFile(QStringLiteral("calls-%1-%2.xlsx")
                               .arg(Days.edStartDate->date().toString(Qt::ISODate), Days.edStopDate->date().toString(Qt::ISODate)));
    if (ui::ModalDialogs::exec(*SaveDialog) != QDialog::Accepted)
        return;
    // value(0) gives an empty string for an empty list, where an index would be out of range.
    const QString chosen = SaveDialog->selectedFiles().value(0);
    if (chosen.isEmpty())
        return;
    // A name typed with a spreadsheet's extension says the kind; else the chosen type does.
    const QString typed = QFileInfo(chosen).suffix().toLower();
    // With the Excel 2007 type chosen, "march.xls" is still written as xls, while "march" and
    // "march.csv" follow the type and become xlsx. The suffix is lowered first, so "MARCH.XLS"
    // counts too.
    const bool xlsx = typed == QLatin1String("xlsx")
                      || (typed != QLatin1String("xls") && SaveDialog->selectedNameFilter() == tr("Excel 2007 workbook (*.xlsx)"));
    const QString fileName = xls::withExtension(chosen, xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
    if (QFileInfo::exists(fileName)
        && !ui::MessageBoxes::confirm(tr("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(fileName))))
        return;
    // Both kinds share the Workbook interface, so the views export without knowing the format.
    std::unique_ptr<xls::Workbook> book;
    if (xlsx)
        book = std::make_unique<xls::XlsxWorkbook>(fileName);
    else
        book = std::make_unique<xls::BiffWorkbook>(fileName);
    // Stopping only drops the rows not yet written to a file that is then not saved.
    ui::ProgressWindow progress(tr("Exporting to %1…").arg(QDir::toNativeSeparators(fileName)),
                                ui::ProgressWindow::WithCancel, this);
    // Stays true for the grouped and the held tab; the flat list alone is given a step function
    // and can be stopped halfway.
    bool complete = true;
    if (grSessions->activeView() == grdbtvSessions)
        grdbtvSessions->exportTo(*book);
    else if (grSessions->activeView() == HeldCalls->grdbtvHeldCalls)
        HeldCalls->grdbtvHeldCalls->exportTo(*book);
    else
        complete = grdbtvSessionsCalls->exportTo(*book, [&progress](int done, int total) {
            return progress.step(done, total);
        });
    // The workbook is dropped here without save being called.
    if (!complete)
        return;
    progress.step();
    book->save();
    // After the save, so a save that throws leaves the remembered folder as it was.
    ui::keepSaveFolder(fileName);
    ui::MessageBoxes::information(tr("The calls are saved in %1.").arg(QDir::toNativeSeparators(fileName)));
}

void TfCalls::aCloseExecute()
{
    ui::closeMdiChild(this);
}

bool TfCalls::event(QEvent* event)
{
    // The event type comes from a function and is no constant, so it is compared here and not used
    // in a switch. The cast below relies on this test.
    if (event->type() != ui::MessageEvent::eventType())
        return QWidget::event(event);
    const auto* message = static_cast<ui::MessageEvent*>(event);
    ui::guarded([this, message] {
        if (message->message() == WM_CURRENCY_CHANGED)
            WMSettingsChanged();
        else if (message->message() == WM_DATABASE_EVENT)
            WMDatabaseEvent(message->wParam());
    });
    // Messages of other kinds count as handled too and do not go on to QWidget.
    return true;
}
