/*
 * Shows the kept imports above and the result of the chosen one below, on four levels: its lines
 * and three totals. Scrolling in dsetImports runs ImportChosen, which rebinds and rereads every
 * level, then renews the result text and the output actions. Import reads a file, asks for its
 * mapping, runs the import on a progress window and then selects the new row in the same way.
 * Printing, PDF and Excel take the chosen import and the active level's view. The actions and
 * grids must exist before FormCreate opens the data, because ImportChosen uses them all.
 */
#include "reconcile/reconcile.h"

#include "platform/db/DatabaseError.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MdiChild.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ProgressWindow.h"
#include "reconcile/ProviderFileError.h"
#include "reconcile/ProviderImport.h"
#include "reconcile/ProviderMappingDialog.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFiles.h"
#include "reports/ReportOutput.h"
#include "shop/Operator.h"
#include "shop/shop.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

TfReconcile* fReconcile = nullptr;

namespace {

// The first lines of a file, shown beside its mapping.
constexpr int FileStartLines = 8;

// The name and field are taken as Latin-1, so they must stay plain identifiers; only the caption
// is translated text.
ui::GridColumn Column(const char* AName, const QString& ACaption, const char* AField, int AWidth,
                      ui::Display ADisplay = ui::Display::Text, bool ASum = false)
{
    ui::GridColumn column;
    column.name = QString::fromLatin1(AName);
    column.caption = ACaption;
    column.field = QString::fromLatin1(AField);
    column.width = AWidth;
    column.display = ADisplay;
    // A summed column whose display is not numeric gets a footer format of its own; a numeric one
    // passes an empty format.
    if (ASum)
        column.footer = {ui::FooterSummary::Kind::Sum, ui::isNumeric(ADisplay) ? QString() : QStringLiteral(",0")};
    return column;
}

// A whole number shown as text and summed in the footer, for the totals levels.
ui::GridColumn Count(const char* AName, const QString& ACaption, const char* AField)
{
    return Column(AName, ACaption, AField, 80, ui::Display::Text, true);
}

// The sum can be turned off: adding up the amounts of separate imports in the upper grid would
// count a period twice if it was imported twice.
ui::GridColumn Money(const char* AName, const QString& ACaption, const char* AField, bool ASum = true)
{
    return Column(AName, ACaption, AField, 110, ui::Display::Money, ASum);
}

QByteArray FileStart(const QByteArray& AText)
{
    // Holds the position of the last newline found, and -1 once there are no more, which ends the
    // loop. For "a\nb\n" the searches give 1, 3 and -1, so the whole text is returned; otherwise
    // the text is cut just before the last newline found.
    qsizetype end = 0;
    for (int line = 0; line < FileStartLines && end >= 0; ++line)
        end = AText.indexOf('\n', end ? end + 1 : 0);
    return end < 0 ? AText : AText.left(end);
}

} // namespace

TfReconcile::TfReconcile(TShop& shop, QWidget* parent) : QWidget(parent), dsetImports(shop.dbDialnook), FShop(shop)
{
    fReconcile = this;
    setObjectName(QStringLiteral("TfReconcile"));
    setWindowTitle(tr("Provider's calls"));
    setFont(QFont(QStringLiteral("Verdana")));

    // The tool bar takes the actions and the splitter takes the grids, so both are created before
    // the layout that uses them.
    CreateActions();
    auto* toolBar = new ui::LargeButtonsToolBar(tr("Provider's calls"), this);
    toolBar->addGroup({aImport});
    toolBar->addGroup({aPrint, aSaveAsPdf, aExportToExcel});
    toolBar->addAtRightEnd({aClose});
    CreateGrids();
    lbResult = new QLabel(this);
    lbResult->setWordWrap(true);
    lbResult->setContentsMargins(6, 4, 6, 4);

    auto* result = new QWidget(this);
    auto* resultLayout = new QVBoxLayout(result);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultLayout->addWidget(lbResult);
    resultLayout->addWidget(grResult, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grImports);
    splitter->addWidget(result);
    splitter->setSizes({160, 440});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(splitter, 1);

    // Comes last: it fills the label and the grids and switches the output actions, so all of them
    // must be there.
    FormCreate();
}

TfReconcile::~TfReconcile()
{
    // The data sets are members and die before the QWidget base deletes its children, the data
    // sources among them. The sources let go of the data sets here so that none is left pointing
    // at a destroyed one, and the scroll handler goes first so that nothing calls ImportChosen
    // during the teardown.
    dsetImports.setAfterScroll({});
    dsourceImports->setDataSet(nullptr);
    for (TLevelRows& level : FLevels)
        level.Source->setDataSet(nullptr);
    // Another window may have put itself in fReconcile since; its pointer must stay.
    if (fReconcile == this)
        fReconcile = nullptr;
}

void TfReconcile::CreateActions()
{
    // Creates one action and stores it in the member passed as target. The handler is captured by
    // value because the lambda outlives this call; the action is a child of the window and is
    // deleted with it.
    auto action = [this](QAction*& target, const QString& caption, const QString& icon, QStyle::StandardPixmap fallback,
                         void (TfReconcile::*handler)()) {
        target = new QAction(ui::themeIcon(icon, fallback), caption, this);
        target->setProperty("category", QStringLiteral("Reconcile"));
        connect(target, &QAction::triggered, this, [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    action(aImport, tr("&Import provider's file…"), QStringLiteral("document-open"), QStyle::SP_DialogOpenButton,
           &TfReconcile::aImportExecute);
    action(aPrint, tr("&Print"), QStringLiteral("document-print"), QStyle::SP_FileDialogDetailedView,
           &TfReconcile::aPrintExecute);
    action(aSaveAsPdf, tr("Save as P&DF"), QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton,
           &TfReconcile::aSaveAsPdfExecute);
    action(aExportToExcel, tr("&Export to Excel"), QStringLiteral("x-office-spreadsheet"), QStyle::SP_DialogSaveButton,
           &TfReconcile::aExportToExcelExecute);
    action(aClose, tr("&Close"), QStringLiteral("window-close"), QStyle::SP_DialogCloseButton, &TfReconcile::aCloseExecute);
}

void TfReconcile::CreateGrids()
{
    dsetImports.setObjectName(QStringLiteral("dsetImports"));
    // Selected here but opened in FormCreate, where a failure can be caught and shown.
    dsetImports.setSelectSql(ImportsSql());
    dsourceImports = new ui::DataSource(&dsetImports, this);
    grImports = new ui::GridView(this);
    grImports->setDataSource(dsourceImports);
    for (const ui::GridColumn& column :
         {Column("colFileName", tr("File"), "FILE_NAME", 180), Column("colImportedAt", tr("Imported"), "IMPORTED_AT", 140),
          Column("colImportedBy", tr("By"), "USERNAME", 80), Column("colPeriodFrom", tr("From"), "PERIOD_FROM", 90),
          Column("colPeriodTo", tr("To"), "PERIOD_TO", 90), Column("colRecords", tr("Records"), "RECORDS_COUNT", 70),
          Column("colMatched", tr("Matched"), "MATCHED_COUNT", 70),
          Column("colDifferent", tr("With a difference"), "DIFFERENT_COUNT", 70),
          Column("colNotHere", tr("Not found here"), "NOT_HERE_COUNT", 70),
          Column("colNotThere", tr("Not billed there"), "NOT_THERE_COUNT", 70),
          Money("colProviderCost", tr("Provider's cost"), "PROVIDER_COST_EURO", false),
          Money("colPurchasing", tr("Purchasing price"), "PURCHASING_EURO", false),
          Money("colSelling", tr("Selling price"), "SELLING_EURO", false)})
        grImports->addColumn(column);
    grImports->setColumnsFitted(true);

    grResult = new ui::Grid(this);
    // Both arrays follow the order of TLevel, as do the object names below. The first key is empty
    // because the lines have columns of their own and no grouping key.
    const QString captions[] = {tr("Calls"), tr("Days"), tr("Booths"), tr("Operators")};
    const QString keys[] = {QString(), tr("Day"), tr("Booth"), tr("Operator")};
    // The index is at once the place in FLevels, the TLevel value and the order in which the views
    // are added to the grid. The rest of the window turns activeLevel straight into an index of
    // FLevels, so a new level has to be added at the same place in each list.
    for (int index = 0; index < int(FLevels.size()); ++index) {
        TLevelRows& level = FLevels[size_t(index)];
        level.Rows = std::make_unique<db::DataSet>(FShop.dbDialnook);
        level.Rows->setObjectName(QStringLiteral("dset") + QStringList{"Lines", "Days", "Booths", "Operators"}[index]);
        level.Source = new ui::DataSource(level.Rows.get(), this);
        level.View = new ui::GridView;
        level.View->setDataSource(level.Source);
        QList<ui::GridColumn> columns;
        if (index == Lines) {
            level.Rows->setSelectSql(LinesSql());
            // The texts are bound once, here; ImportChosen later changes only AImportID on the
            // same data set.
            BindLineTexts(*level.Rows);
            columns = {Column("colOutcome", tr("Outcome"), "OUTCOME_TEXT", 170),
                       Column("colLineNo", tr("Line"), "LINE_NO", 50),
                       Column("colBooth", tr("Booth"), "BOOTH_NUM", 80),
                       Column("colCalledNumber", tr("Called number"), "CALLED_NUM", 110),
                       Column("colConnectTime", tr("Start"), "CONNECT_TIME", 130),
                       Column("colOperator", tr("Operator"), "USERNAME", 80),
                       Column("colProviderLength", tr("Provider's length, s"), "PROVIDER_LENGTH_S", 80),
                       Column("colOurLength", tr("Our length, s"), "CALL_LENGTH_S", 80),
                       Money("colProviderCost", tr("Provider's cost"), "PROVIDER_COST_EURO"),
                       Money("colPurchasing", tr("Purchasing price"), "PURCHASING_PRICE_EURO"),
                       Money("colSelling", tr("Selling price"), "SELLING_EURO"),
                       Column("colFallsIn", tr("Falls in"), "FALLS_IN", 220)};
        } else {
            // The totals start one place after the lines, so Days, 1 in TLevel, becomes 0 in
            // TTotalsKind, and Operators, 3, becomes 2. The two enums must keep the same order.
            level.Rows->setSelectSql(TotalsSql(static_cast<TTotalsKind>(index - 1)));
            columns = {Column("colKey", keys[index], "TOTAL_KEY", 100),
                       Count("colProviderCalls", tr("Provider's calls"), "PROVIDER_CALLS"),
                       Money("colProviderCost", tr("Provider's cost"), "PROVIDER_COST_EURO"),
                       Count("colOurCalls", tr("Our calls"), "OUR_CALLS"),
                       Money("colPurchasing", tr("Purchasing price"), "PURCHASING_EURO"),
                       Money("colSelling", tr("Selling price"), "SELLING_EURO"),
                       Count("colUnpaidCalls", tr("Billed, paid by nobody"), "UNPAID_CALLS"),
                       Money("colUnpaidCost", tr("Their cost"), "UNPAID_COST_EURO")};
        }
        for (const ui::GridColumn& column : columns)
            level.View->addColumn(column);
        level.View->setFooterVisible(true);
        level.View->setColumnsFitted(true);
        grResult->addLevel(level.View, captions[index]);
    }
}

void TfReconcile::FormCreate()
{
    try {
        // The handler is set only after opening, so that opening cannot set off a read of its own;
        // ImportChosen is then called once for the first row.
        dsetImports.open();
        dsetImports.setAfterScroll([this](db::DataSet&) { ui::guarded([this] { ImportChosen(); }); });
        ImportChosen();
        // Reached only when the imports and the levels of the first one were read. A failure in
        // either leaves it false, which tells the creator through Opened() not to show the window.
        FOpened = true;
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(tr("The provider's calls could not be read from the database. Check that the database"
                                   " server is running, then open the window again."),
                                QStringLiteral("Oops! dsetImports.Open\r\n%1").arg(QString::fromUtf8(failure.what())));
    }
}

db::DataSet& TfReconcile::Level(TLevel ALevel)
{
    return *FLevels[size_t(ALevel)].Rows;
}

ui::GridView& TfReconcile::View(TLevel ALevel)
{
    return *FLevels[size_t(ALevel)].View;
}

void TfReconcile::ShowLevel(TLevel ALevel)
{
    grResult->setActiveLevel(int(ALevel));
}

// Every level follows the import chosen above them.
void TfReconcile::ImportChosen()
{
    // With no imports the id is null: the levels are closed and bound to null, and nothing is
    // read.
    const QVariant id = dsetImports.isEmpty() ? QVariant() : dsetImports.value(QStringLiteral("IMPORT_ID"));
    // A month of a busy shop is 100,000 lines: the grids let go of their rows while a
    // worker reads them, and show them after.
    for (TLevelRows& level : FLevels) {
        // The source lets go before the rows are closed, so the grid never looks at a data set
        // that is being closed or filled by the worker.
        level.Source->setDataSet(nullptr);
        level.Rows->close();
        level.Rows->setParam(QStringLiteral("AImportID"), id);
    }
    // Gives the grids their rows back when the method ends, after the label and actions are set,
    // and also when reading throws; without it a failed read would leave the grids detached.
    const auto shown = qScopeGuard([this] {
        for (TLevelRows& level : FLevels)
            level.Source->setDataSet(level.Rows.get());
    });
    if (!id.isNull()) {
        // There is no cancel, so the four levels are read together and belong to the same import.
        ui::ProgressWindow progress(tr("Reading the reconciliation…"), ui::ProgressWindow::WithoutCancel, this);
        progress.run([this] {
            for (TLevelRows& level : FLevels)
                level.Rows->open();
        });
    }
    lbResult->setText(ResultText());
    // Without an import there is nothing to put out, so these stay disabled until one is chosen.
    for (QAction* output : {aPrint, aSaveAsPdf, aExportToExcel})
        output->setEnabled(!id.isNull());
}

QString TfReconcile::ResultText() const
{
    // An empty list has no current row to take the counts from, so the text tells the user what to
    // do first.
    if (dsetImports.isEmpty())
        return tr("No provider's file imported yet: import one with the first button.");
    // Reads from the current row of dsetImports, so the text is right only after the cursor has
    // moved; ImportChosen asks for it on each change.
    const auto count = [this](const char* AField) { return dsetImports.value(QString::fromLatin1(AField)).toInt(); };
    return tr("%1 records of the provider: %2 matched, %3 with a difference, %4 not found here; %5 stored calls not"
              " billed by the provider. Amounts in EUR.")
        .arg(count("RECORDS_COUNT"))
        .arg(count("MATCHED_COUNT"))
        .arg(count("DIFFERENT_COUNT"))
        .arg(count("NOT_HERE_COUNT"))
        .arg(count("NOT_THERE_COUNT"));
}

void TfReconcile::aImportExecute()
{
    QFileDialog dialog(this, tr("Import the provider's file"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Call records (*.csv *.txt)"), tr("All files (*)")});
    // Cancelling ends here, before any file is opened or mapping asked for.
    if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Import(dialog.selectedFiles().constFirst());
}

void TfReconcile::Import(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::MessageBoxes::error(tr("The file %1 could not be read: %2.").arg(QDir::toNativeSeparators(AFileName), file.errorString()));
        return;
    }
    // Read whole and once: the mapping dialog shows its first lines and the import runs on the
    // same bytes, so a change to the file in between makes no difference.
    const QByteArray text = file.readAll();
    TfProviderMapping mapping(TProviderMapping::Load(FShop.dbDialnook), FileStart(text), this);
    if (ui::ModalDialogs::exec(mapping) != QDialog::Accepted)
        return;
    // Saved before the import runs, so a mapping the import refuses is still filled in next time
    // and can be corrected instead of entered again.
    mapping.Mapping().Save(FShop.dbDialnook);

    // All or nothing: the import is kept in one transaction, so it is not offered to stop.
    TProviderImport import(FShop.dbDialnook, mapping.Mapping(), FShop.CurrentOperator ? FShop.CurrentOperator->OperatorId : 0);
    ui::ProgressWindow progress(tr("Importing %1…").arg(QFileInfo(AFileName).fileName()),
                                ui::ProgressWindow::WithoutCancel, this);
    // Set by the work through a reference and used below to find the new row, so it counts only
    // when run returns without throwing.
    int id = 0;
    // Every failure is shown and returns before dsetImports is touched, so the import chosen
    // before stays on show. The general handler stands last so that it does not take the failures
    // that have a text of their own.
    try {
        progress.run([&] { id = import.Run(AFileName, text, [&progress](const QString& AStep) { progress.tell(AStep); }); });
    } catch (const TProviderFileError& refused) {
        ui::MessageBoxes::error(tr("Nothing of the file was imported. %1 Correct the mapping or the file, then import it"
                                   " again.")
                                    .arg(QString::fromUtf8(refused.what())));
        return;
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The reconciliation could not be kept, so nothing of the file was imported. Check"
                                   " that the database server is running, then import it again."),
                                QString::fromUtf8(failure.what()));
        return;
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(tr("Nothing of the file was imported. %1").arg(QString::fromUtf8(failure.what())));
        return;
    }
    // The new import is the one shown, read once.
    dsetImports.setAfterScroll({});
    // Refreshing and locating can each move the cursor, and with the handler on each move would
    // read all four levels again, first for a row nobody asked for. The handler is set back before
    // the one call to ImportChosen.
    dsetImports.refresh();
    dsetImports.locate(QStringLiteral("IMPORT_ID"), id);
    dsetImports.setAfterScroll([this](db::DataSet&) { ui::guarded([this] { ImportChosen(); }); });
    ImportChosen();
}

QString TfReconcile::FileStem() const
{
    // Only the last suffix is dropped: may.2024.csv gives may.2024, and on the booths level the
    // stem becomes reconciliation-may.2024-booths.
    const QString name = QFileInfo(dsetImports.value(QStringLiteral("FILE_NAME")).toString()).completeBaseName();
    // These words are not translated, so file names stay the same in every language. value() gives
    // an empty string for an index outside the list, where [] would not be allowed.
    const QString level = QStringList{"calls", "days", "booths", "operators"}.value(grResult->activeLevel());
    // Both parts go into one arg call, so a %2 inside the provider's file name is not taken for
    // the second mark.
    return QStringLiteral("reconciliation-%1-%2").arg(name.isEmpty() ? QStringLiteral("provider") : name, level);
}

void TfReconcile::BuildDocument(QTextDocument& ADocument)
{
    // The company's name and address come from the shop's own .ini file, read anew for each
    // document.
    const settings::IniFile ini(FShop.ShopFile(QStringLiteral(".ini")));
    const QLocale locale;
    TReportHeading heading;
    heading.CompanyName = ini.readString(QStringLiteral("invoice"), QStringLiteral("CompanyName"));
    heading.CompanyAddress = ini.readString(QStringLiteral("invoice"), QStringLiteral("CompanyAddress"));
    // The captions of the tabs again, translated and in the same order, so the title names the
    // level being printed.
    const QString level = QStringList{tr("Calls"), tr("Days"), tr("Booths"), tr("Operators")}.value(grResult->activeLevel());
    heading.Title = tr("Provider's calls: %1, %2").arg(dsetImports.value(QStringLiteral("FILE_NAME")).toString(), level);
    heading.Period = tr("Period: %1 to %2")
                         .arg(locale.toString(dsetImports.value(QStringLiteral("PERIOD_FROM")).toDate(), QLocale::ShortFormat),
                              locale.toString(dsetImports.value(QStringLiteral("PERIOD_TO")).toDate(), QLocale::ShortFormat));
    // The currency line of the heading carries the whole result text, which ends by naming EUR.
    heading.Currency = ResultText();
    // Takes the view of the active level, so the caller chooses what is printed by showing it. The
    // chosen import must exist: the callers here check for an empty list first.
    BuildReportDocument(ADocument, heading, *FLevels[size_t(grResult->activeLevel())].View, QString(), QImage());
    ADocument.setMetaInformation(QTextDocument::DocumentTitle, heading.Title);
}

void TfReconcile::aPrintExecute()
{
    // The action is disabled without an import, but this handler is public and can be called
    // directly, so it checks as well.
    if (dsetImports.isEmpty())
        return;
    QTextDocument document;
    BuildDocument(document);
    PreviewReport(document, FileStem() + QStringLiteral(".pdf"), this);
}

void TfReconcile::aSaveAsPdfExecute()
{
    if (dsetImports.isEmpty())
        return;
    // Passes a function instead of a finished document, so the building is left to the saving; it
    // reads the import and level current at that moment.
    SaveReportPdfAs(this, {tr("Save as PDF"), tr("PDF files (*.pdf)"), tr("The reconciliation is saved in %1.")},
                    FileStem(),
                    [this](QTextDocument& ADocument) { BuildDocument(ADocument); });
}

void TfReconcile::aExportToExcelExecute()
{
    if (dsetImports.isEmpty())
        return;
    // The texts go over with %1 still in them, to be filled when the file name is known. The view
    // is handed over directly, without BuildDocument.
    ExportReportToExcel(this,
                        {tr("Export to Excel"), tr("Excel 2007 workbook (*.xlsx)"), tr("Excel files (*.xls)"),
                         tr("Exporting to %1…"), tr("The reconciliation is saved in %1.")},
                        FileStem(), *FLevels[size_t(grResult->activeLevel())].View);
}

void TfReconcile::aCloseExecute()
{
    // Once the window is destroyed, its destructor clears fReconcile.
    ui::closeMdiChild(this);
}
