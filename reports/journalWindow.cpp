/*
 * Shows the journal's entries in a grid narrowed by period, operator and kind, and prints, saves
 * or exports them. The constructor builds the actions, filters and grid, then FormCreate fills the
 * operator list, reads the entries once and only afterwards connects the filters. From then on a
 * changed filter and the refresh command both run ApplyFilters, which closes the dataset, binds
 * the widgets' values and opens it again. Record and VerifyJournal are static and need no window:
 * one writes an entry through a writer kept in the shop, the other checks the stored entries and
 * words the result.
 */
#include "reports/journalWindow.h"

#include "journal/Journal.h"
#include "journal/JournalWriter.h"
#include "journal/JournalKinds.h"
#include "platform/db/DatabaseError.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/GridView.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MdiChild.h"
#include "platform/ui/MessageBoxes.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFiles.h"
#include "reports/ReportOutput.h"
#include "shop/Operator.h"
#include "shop/shop.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

TfJournal* fJournal = nullptr;

namespace {

// AField must be a column name or alias of the select in CreateGrid; AName and AField are read as
// Latin-1, while the caption is already translated.
ui::GridColumn JournalColumn(const char* AName, const QString& ACaption, const char* AField, int AWidth)
{
    ui::GridColumn column;
    column.name = QString::fromLatin1(AName);
    column.caption = ACaption;
    column.field = QString::fromLatin1(AField);
    column.width = AWidth;
    return column;
}

// The kind's translated name comes from the program: each stored code is given its name
// as a parameter, and a code this program does not know shows as it is stored.
QString KindNameSql(const QStringList& AKinds)
{
    // With the kinds A and B the result is decode(J.KIND, 'A', cast(:KIND_NAME_0 as varchar(60)),
    // 'B', cast(:KIND_NAME_1 as varchar(60)), J.KIND). Each pair ends in a comma, so the closing
    // J.KIND follows directly as decode's default. The codes stand in the text as quoted literals
    // and so must hold no quote themselves.
    QString cases;
    for (int i = 0; i < AKinds.size(); ++i)
        cases += QStringLiteral("'%1', cast(:KIND_NAME_%2 as varchar(60)), ").arg(AKinds[i]).arg(i);
    return QStringLiteral("decode(J.KIND, %1J.KIND)").arg(cases);
}

} // namespace

// FormCreate has to come last, because it fills and reads the filter widgets and opens the dataset
// the grid is attached to.
TfJournal::TfJournal(TShop& shop, QWidget* parent)
    : QWidget(parent), dsetJournal(shop.dbDialnook), dsetOperators(shop.dbDialnook), FShop(shop)
{
    fJournal = this;
    setObjectName(QStringLiteral("TfJournal"));
    setWindowTitle(tr("Journal"));
    setFont(QFont(QStringLiteral("Verdana")));

    // The tool bar takes the action pointers by value, so they must be set before its groups are
    // added.
    CreateActions();
    auto* toolBar = new ui::LargeButtonsToolBar(tr("Journal"), this);
    toolBar->addGroup({aRefresh});
    toolBar->addGroup({aPrint, aSaveAsPdf, aExportToExcel});
    toolBar->addAtRightEnd({aClose});
    // Qt's default tab order follows the order in which widgets are created, so the filters are
    // made before the grid as well as laid out above it.
    QWidget* filters = CreateFilters();
    CreateGrid();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The filters first: the keyboard goes from them to the entries they choose.
    layout->addWidget(toolBar);
    layout->addWidget(filters);
    layout->addWidget(grJournal, 1);

    FormCreate();
}

TfJournal::~TfJournal()
{
    // The data source is a child object, deleted by the QWidget base after the member dsetJournal
    // is already gone. Detaching it here keeps it from holding a pointer to a destroyed dataset.
    dsourceJournal->setDataSet(nullptr);
    // Another window may have set the pointer since, so it is cleared only while it still names
    // this one.
    if (fJournal == this)
        fJournal = nullptr;
}

void TfJournal::CreateActions()
{
    // Creates one action and stores it in the member passed as target. The connected lambda copies
    // the handler, a pointer to a member function, because it runs long after this helper has
    // returned.
    auto action = [this](QAction*& target, const QString& caption, const QString& icon, QStyle::StandardPixmap fallback,
                         auto handler) {
        target = new QAction(ui::themeIcon(icon, fallback), caption, this);
        target->setProperty("category", QStringLiteral("Journal"));
        connect(target, &QAction::triggered, this, [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    // Refresh is ApplyFilters itself, so it reads again with the filters as they stand.
    action(aRefresh, tr("&Refresh"), QStringLiteral("view-refresh"), QStyle::SP_BrowserReload, &TfJournal::ApplyFilters);
    action(aPrint, tr("&Print"), QStringLiteral("document-print"), QStyle::SP_FileDialogDetailedView,
           &TfJournal::aPrintExecute);
    action(aSaveAsPdf, tr("Save as P&DF"), QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton,
           &TfJournal::aSaveAsPdfExecute);
    action(aExportToExcel, tr("&Export to Excel"), QStringLiteral("x-office-spreadsheet"), QStyle::SP_DialogSaveButton,
           &TfJournal::aExportToExcelExecute);
    action(aClose, tr("&Close"), QStringLiteral("window-close"), QStyle::SP_DialogCloseButton, &TfJournal::aCloseExecute);
}

QWidget* TfJournal::CreateFilters()
{
    auto* panel = new QWidget(this);
    Days = TPeriodPicker::Create(panel);
    // Both ends count, so the first view covers eight days: opened on 15 March it runs from 8
    // March to 15 March.
    Days.edStartDate->setDate(QDate::currentDate().addDays(-7));
    Days.edStopDate->setDate(QDate::currentDate());
    auto* who = new QLabel(tr("Operator:"), panel);
    cbOperator = new QComboBox(panel);
    who->setBuddy(cbOperator);
    auto* what = new QLabel(tr("Kind:"), panel);
    cbKind = new QComboBox(panel);
    what->setBuddy(cbKind);
    cbKind->addItem(tr("All kinds"), QString());
    // The list shows the translated name and carries the stored code as item data; ApplyFilters
    // binds the code, so the filter does not depend on the language.
    for (const QString& kind : JournalKind::All())
        cbKind->addItem(JournalKind::Name(kind), kind);

    auto* row = new QHBoxLayout(panel);
    for (QWidget* widget : std::initializer_list<QWidget*>{Days.lbFrom, Days.edStartDate, Days.lbTo, Days.edStopDate, who, cbOperator, what, cbKind})
        row->addWidget(widget);
    row->addStretch(1);
    return panel;
}

// Prepares both selects without opening them; FormCreate does that once the filters exist.
void TfJournal::CreateGrid()
{
    const QStringList kinds = JournalKind::All();
    dsetJournal.setObjectName(QStringLiteral("dsetJournal"));
    // The cast timestamp is cut to 19 characters, which drops the fraction: 2024-03-15
    // 14:05:09.1234 shows as 2024-03-15 14:05:09. The left join keeps entries that match no
    // operator, with a blank name. An OPERATOR_ID of 0 makes the first half of its condition true
    // and so chooses every operator.
    dsetJournal.setSelectSql(
        QStringLiteral("select J.ENTRY_NO, substring(cast(J.ENTERED_AT as varchar(24)) from 1 for 19) as ENTERED_TEXT,"
                       " coalesce(O.USERNAME, '') as USERNAME, %1 as KIND_NAME, J.SUBJECT, J.BEFORE_VALUE, J.AFTER_VALUE"
                       " from JOURNAL J left join OPERATORS O on O.OPERATOR_ID = J.OPERATOR_ID"
                       " where J.ENTERED_AT >= :DATE_FROM and J.ENTERED_AT < :DATE_TO"
                       " and (cast(:OPERATOR_ID as integer) = 0 or J.OPERATOR_ID = :OPERATOR_ID)"
                       " and (cast(:KIND as varchar(30)) = '' or J.KIND = :KIND)"
                       " order by J.ENTRY_NO")
            .arg(KindNameSql(kinds)));
    // The index ties each name to the placeholder KindNameSql wrote for the same code, so both
    // must use the same list in the same order. These parameters are bound only here; ApplyFilters
    // sets just the filters and relies on them staying bound.
    for (int i = 0; i < kinds.size(); ++i)
        dsetJournal.setParam(QStringLiteral("KIND_NAME_%1").arg(i), JournalKind::Name(kinds[i]));
    dsetJournal.setReadTransaction(FShop.trDefault());
    dsourceJournal = new ui::DataSource(&dsetJournal, this);
    grJournal = new ui::GridView(this);
    grJournal->setDataSource(dsourceJournal);
    // The field names repeat the select's aliases; renaming one there means renaming it here.
    for (const ui::GridColumn& column :
         {JournalColumn("colEntryNo", tr("No."), "ENTRY_NO", 60), JournalColumn("colEnteredAt", tr("When"), "ENTERED_TEXT", 140),
          JournalColumn("colOperator", tr("Operator"), "USERNAME", 90), JournalColumn("colKind", tr("Kind"), "KIND_NAME", 150),
          JournalColumn("colSubject", tr("What"), "SUBJECT", 200), JournalColumn("colBefore", tr("Before"), "BEFORE_VALUE", 200),
          JournalColumn("colAfter", tr("After"), "AFTER_VALUE", 200)})
        grJournal->addColumn(column);
    grJournal->setColumnsFitted(true);
    grJournal->tableView()->setAccessibleName(tr("Journal entries"));

    dsetOperators.setSelectSql(QStringLiteral("select OPERATOR_ID, USERNAME from OPERATORS order by USERNAME"));
    dsetOperators.setReadTransaction(FShop.trDefault());
}

// Does the first read. A failure in either select is shown here and leaves FOpened false, which
// tells the caller not to show the window.
void TfJournal::FormCreate()
{
    try {
        dsetOperators.open();
        // The first item added to an empty combo box becomes the current one, so the window starts
        // with all operators. Its 0 is the value the select treats as no operator filter.
        cbOperator->addItem(tr("All operators"), 0);
        for (int row = 0; row < dsetOperators.rowCount(); ++row)
            cbOperator->addItem(dsetOperators.value(row, QStringLiteral("USERNAME")).toString(),
                                dsetOperators.value(row, QStringLiteral("OPERATOR_ID")));
        dsetOperators.close();
        ApplyFilters();
        // Set only after both the operators and the entries have been read.
        FOpened = true;
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(tr("The journal could not be read from the database. Check that the database server is"
                                   " running, then open the window again."),
                                QStringLiteral("Oops! dsetJournal.Open\r\n%1").arg(QString::fromUtf8(failure.what())));
    }
    // Connected only now: adding the first operator changes the current index and would otherwise
    // start a read in the middle of filling the list.
    for (QDateEdit* date : {Days.edStartDate, Days.edStopDate})
        connect(date, &QDateEdit::dateChanged, this, [this] { ui::guarded([this] { ApplyFilters(); }); });
    for (QComboBox* list : {cbOperator, cbKind})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ui::guarded([this] { ApplyFilters(); }); });
}

void TfJournal::ApplyFilters()
{
    dsetJournal.close();
    dsetJournal.setParam(QStringLiteral("DATE_FROM"), Days.edStartDate->date().startOfDay());
    // The bound is the midnight after the last day and is itself excluded: a stop date of 15 March
    // reads everything before 16 March 00:00, so the last day counts in full.
    dsetJournal.setParam(QStringLiteral("DATE_TO"), Days.edStopDate->date().addDays(1).startOfDay());
    // With nothing selected the data is invalid and toInt gives 0, the same as all operators.
    dsetJournal.setParam(QStringLiteral("OPERATOR_ID"), cbOperator->currentData().toInt());
    dsetJournal.setParam(QStringLiteral("KIND"), cbKind->currentData().toString());
    dsetJournal.open();
}

void TfJournal::aCloseExecute()
{
    ui::closeMdiChild(this);
}

// The operator is looked up at the moment of the call, so an action that changes who is signed in
// must be recorded while the right one is. Only database errors are caught here; other exceptions
// reach the caller.
void TfJournal::Record(TShop& AShop, const char* AKind, const QString& ASubject, const QString& ABefore,
                       const QString& AAfter)
{
    try {
        // The writer is made at the first entry and then reused through the shop. Making it inside
        // the try lets a database error at that point be shown like a failed write.
        if (!AShop.JournalWriter)
            AShop.JournalWriter = std::make_unique<TJournalWriter>(AShop.dbDialnook);
        AShop.JournalWriter->Record({QString::fromLatin1(AKind), SignedInOperatorID(AShop), ASubject, ABefore, AAfter});
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("This was not written into the journal: %1. Check that the database server is"
                                   " running; an administrator can verify the journal.")
                                    .arg(JournalKind::Name(QString::fromLatin1(AKind))),
                                QString::fromUtf8(failure.what()));
    }
}

void TfJournal::VerifyJournal(TShop& AShop)
{
    TJournalCheck check;
    try {
        check = Journal::Verify(AShop.dbDialnook);
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The journal could not be read, so it was not verified."),
                                QString::fromUtf8(failure.what()));
        // Without a completed check there is no verdict, so a failed read must not reach the
        // switch.
        return;
    }
    switch (check.Result) {
    case TJournalCheck::Holds:
        // An empty journal has its own text, since the other would read "entries 1 to 0".
        ui::MessageBoxes::information(check.Entries == 0
                                          ? tr("The journal holds: it has no entries yet.")
                                          : tr("The journal holds: entries 1 to %1 are as they were written.")
                                                .arg(check.Entries));
        break;
    case TJournalCheck::Changed:
        ui::MessageBoxes::warning(
            tr("The journal does not hold: entry %1 was changed after it was written. The entries before it are as"
               " they were written.")
                .arg(check.BrokenAt));
        break;
    case TJournalCheck::Missing:
        ui::MessageBoxes::warning(
            tr("The journal does not hold: entry %1 was removed. The entries before it are as they were written.")
                .arg(check.BrokenAt));
        break;
    // Here BrokenAt is the first of a run of entries missing up to the end, whereas Missing names
    // a single entry.
    case TJournalCheck::TailMissing:
        ui::MessageBoxes::warning(tr("The journal does not hold: its last entries, from entry %1 on, were removed.")
                                      .arg(check.BrokenAt));
        break;
    }
}

QString TfJournal::FileStem() const
{
    // ISO dates contain no slashes, unlike many local formats, and sort by name:
    // journal-2024-03-08-2024-03-15. The extension is left to the callers.
    return QStringLiteral("journal-%1-%2")
        .arg(Days.edStartDate->date().toString(Qt::ISODate), Days.edStopDate->date().toString(Qt::ISODate));
}

// Takes the rows from the grid and the heading from the filter widgets, so the two agree as long
// as the grid was read with the filters now shown.
void TfJournal::BuildDocument(QTextDocument& ADocument)
{
    const settings::IniFile ini(FShop.ShopFile(QStringLiteral(".ini")));
    const QLocale locale;
    TReportHeading heading;
    heading.CompanyName = ini.readString(QStringLiteral("invoice"), QStringLiteral("CompanyName"));
    heading.CompanyAddress = ini.readString(QStringLiteral("invoice"), QStringLiteral("CompanyAddress"));
    heading.Title = tr("Journal");
    heading.Period = tr("Period: %1 to %2")
                         .arg(locale.toString(Days.edStartDate->date(), QLocale::ShortFormat),
                              locale.toString(Days.edStopDate->date(), QLocale::ShortFormat));
    // A journal has no amounts, so the heading's currency line carries the chosen operator and
    // kind instead.
    heading.Currency = tr("Operator: %1; kind: %2").arg(cbOperator->currentText(), cbKind->currentText());
    BuildReportDocument(ADocument, heading, *grJournal, QString(), QImage());
    ADocument.setMetaInformation(QTextDocument::DocumentTitle, heading.Title);
}

void TfJournal::aPrintExecute()
{
    QTextDocument document;
    BuildDocument(document);
    PreviewReport(document, FileStem() + QStringLiteral(".pdf"), this);
}

void TfJournal::aSaveAsPdfExecute()
{
    // The document is filled through the callback, with the same content as the printed one.
    SaveReportPdfAs(this, {tr("Save as PDF"), tr("PDF files (*.pdf)"), tr("The journal is saved in %1.")}, FileStem(),
                    [this](QTextDocument& ADocument) { BuildDocument(ADocument); });
}

void TfJournal::aExportToExcelExecute()
{
    // The export is given the grid itself, not the document, so the heading made in BuildDocument
    // is not passed on.
    ExportReportToExcel(this,
                        {tr("Export to Excel"), tr("Excel 2007 workbook (*.xlsx)"), tr("Excel files (*.xls)"),
                         tr("Exporting to %1…"), tr("The journal is saved in %1.")},
                        FileStem(), *grJournal);
}
