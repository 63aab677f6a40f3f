#include "platform/ui/FieldDisplay.h"
#include "platform/ui/NumberFormat.h"
#include "reports/ReportsFixture.h"
#include "shop/optionsContainer.h"
#include "support/QtPrinters.h"

#include "platform/ui/MessageEvent.h"
#include "platform/ui/ProgressWindow.h"
#include "shop/messages.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace {

// Takes the amount as a number, so a case states 5.52 and leaves decimals and separators to the
// money format.
QString M(double AValue)
{
    return ui::formatFloat(ui::MoneyFormat, AValue);
}

QString Min(double AValue)
{
    return ui::formatFloat(ui::OneDecimalFormat, AValue);
}

QString Day(int ADay)
{
    return ui::displayText(ui::Display::Text, QDate(2026, 3, ADay));
}

QString At(int ADay, const char* ATime)
{
    return ui::displayText(ui::Display::Text, QDateTime(QDate(2026, 3, ADay), QTime::fromString(ATime)));
}

// The bar is also what the period test splits on, so a cell must not contain one itself.
QString Row(const QStringList& ACells)
{
    return ACells.join('|');
}

// Rows are compared as a list, so their order counts as well as their text. Footer has as many
// cells as a row, empty where a column has no total.
struct SummaryCase
{
    TSummaryKind Kind;
    QStringList Rows;
    QString Footer;
};

} // namespace

// Figures worked out by hand from the fixture; a session and all its calls count on the
// day it stopped (sessions 3 and 7 on the day after their start), the open session nowhere.
TEST_F(ReportsTest, EverySummaryOfThreeDaysMatchesTheHandComputedFigures)
{
    Open("root");
    const SummaryCase cases[] = {
        {TSummaryKind::Shifts,
         {Row({"ann", Day(9), At(9, "09:10:00"), At(9, "09:40:00"), "1", "2", Min(3), M(0.84), M(0.14), M(0.15), M(0.55)}),
          Row({"bob", Day(9), At(9, "14:00:00"), At(9, "14:30:00"), "1", "1", Min(5), M(1.32), M(0.22), M(0.25), M(0.85)}),
          Row({"ann", Day(10), At(9, "23:50:00"), At(10, "16:40:00"), "2", "3", Min(17), M(5.76), M(0.96), M(1.50), M(3.30)}),
          Row({"bob", Day(10), At(10, "10:00:00"), At(10, "23:59:59"), "1", "0", Min(0), M(0), M(0), M(0), M(0)}),
          Row({"bob", Day(11), At(11, "11:00:00"), At(11, "11:20:00"), "1", "1", Min(1), M(0.36), M(0.06), M(0.05), M(0.25)})},
         Row({"", "", "", "", "6", "7", Min(26), M(8.28), M(1.38), M(1.95), M(4.95)})},
        {TSummaryKind::Days,
         {Row({Day(9), At(9, "09:10:00"), At(9, "14:30:00"), "2", "3", Min(8), M(2.16), M(0.36), M(0.40), M(1.40)}),
          Row({Day(10), At(9, "23:50:00"), At(10, "23:59:59"), "3", "3", Min(17), M(5.76), M(0.96), M(1.50), M(3.30)}),
          Row({Day(11), At(11, "11:00:00"), At(11, "11:20:00"), "1", "1", Min(1), M(0.36), M(0.06), M(0.05), M(0.25)})},
         Row({"", "", "", "6", "7", Min(26), M(8.28), M(1.38), M(1.95), M(4.95)})},
        {TSummaryKind::Booths,
         {Row({"booth03", "1", "2", Min(13), M(4.68), Min(56.5)}),
          Row({"booth02", "3", "3", Min(10), M(2.76), Min(33.3)}),
          Row({"booth01", "2", "2", Min(3), M(0.84), Min(10.1)})},
         Row({"", "6", "7", Min(26), M(8.28), Min(100)})},
        {TSummaryKind::Destinations,
         {Row({"Morocco", "2", Min(13), M(4.68), M(0.36)}),
          Row({"Germany", "3", Min(8), M(2.28), M(0.285)}),
          Row({"France", "2", Min(5), M(1.32), M(0.264)})},
         Row({"", "7", Min(26), M(8.28), ""})},
        {TSummaryKind::Hours,
         {Row({"00:00", "1", Min(10), M(3.60)}), Row({"09:00", "2", Min(3), M(0.84)}),
          Row({"11:00", "1", Min(1), M(0.36)}), Row({"14:00", "1", Min(5), M(1.32)}),
          Row({"16:00", "1", Min(4), M(1.08)}), Row({"23:00", "1", Min(3), M(1.08)})},
         Row({"", "7", Min(26), M(8.28)})},
    };
    for (const SummaryCase& c : cases) {
        EXPECT_EQ(Rows(c.Kind), c.Rows) << SummaryCaption(c.Kind).toStdString();
        EXPECT_EQ(Footer(c.Kind), c.Footer) << SummaryCaption(c.Kind).toStdString();
    }
}

TEST_F(ReportsTest, AnOperatorSeesOnlyOwnSessionsAndNoPurchasingFigureAnywhere)
{
    Open("ann");
    EXPECT_EQ(Rows(TSummaryKind::Shifts),
              QStringList({Row({"ann", Day(9), At(9, "09:10:00"), At(9, "09:40:00"), "1", "2", Min(3), M(0.84), M(0.14)}),
                           Row({"ann", Day(10), At(9, "23:50:00"), At(10, "16:40:00"), "2", "3", Min(17), M(5.76), M(0.96)})}));
    EXPECT_EQ(Footer(TSummaryKind::Booths), Row({"", "3", "5", Min(20), M(6.60), Min(100)}));
    EXPECT_EQ(Footer(TSummaryKind::Destinations), Row({"", "5", Min(20), M(6.60), ""}));
    for (TSummaryKind kind : AllSummaries) {
        const QStringList captions = Captions(kind);
        EXPECT_FALSE(captions.contains("Purchasing cost") || captions.contains("Margin")) << captions.join(',').toStdString();
        // Not even selected: nothing the window prints or charts can show them.
        EXPECT_EQ(reports->Summary(kind).fieldIndex("COST_EURO"), -1);
        EXPECT_EQ(reports->Summary(kind).fieldIndex("MARGIN_EURO"), -1);
    }
}

// A session counts on its stop day, read up to 23:59:59 as the calls window reads it: one
// across midnight is in the day after only, one stopped in the last second in its own day.
TEST_F(ReportsTest, ASessionCountsOnTheDayItStoppedUpToItsLastSecond)
{
    const struct
    {
        QDate From, To;
        QStringList Days;
    } cases[] = {
        {QDate(2026, 3, 9), QDate(2026, 3, 9), {Row({Day(9), At(9, "09:10:00"), At(9, "14:30:00"), "2", "3"})}},
        {QDate(2026, 3, 10), QDate(2026, 3, 10), {Row({Day(10), At(9, "23:50:00"), At(10, "23:59:59"), "3", "3"})}},
        {QDate(2026, 3, 11), QDate(2026, 3, 11), {Row({Day(11), At(11, "11:00:00"), At(11, "11:20:00"), "1", "1"})}},
        {QDate(2026, 3, 12), QDate(2026, 3, 12), {Row({Day(12), At(11, "23:59:59"), At(12, "00:10:00"), "2", "2"})}},
        // Refused, naming the field: the summary keeps the period before.
        {QDate(2026, 3, 12), QDate(2026, 3, 11), {Row({Day(12), At(11, "23:59:59"), At(12, "00:10:00"), "2", "2"})}},
    };
    Open("root");
    for (const auto& c : cases) {
        ShowDates(c.From, c.To);
        QStringList days;
        for (const QString& row : Rows(TSummaryKind::Days))
            days.append(row.section('|', 0, 4));
        EXPECT_EQ(days, c.Days) << c.From.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ReportsTest, CurrencySwitchRebindsEveryAmountAndAShopInEuroOnlyAlwaysShowsEuro)
{
    TfReports& window = Open("root");
    shop.context()->OptionsContainer->ExchangeRate = 2;
    shop.context()->OptionsContainer->CurrencyCode = "MAD";
    window.WMSettingsChanged();
    ASSERT_FALSE(window.rbLocal->isHidden());
    EXPECT_EQ(window.rbLocal->text(), "MAD");

    EXPECT_EQ(Captions(TSummaryKind::Booths).mid(4),
              QStringList({QString::fromUtf8("Takings, €"), "Share, %"})) << "a share is no money";
    window.rbLocal->click();
    EXPECT_EQ(Captions(TSummaryKind::Days).mid(6), QStringList({"Takings, MAD", "VAT, MAD", "Purchasing cost, MAD", "Margin, MAD"}));
    EXPECT_EQ(Footer(TSummaryKind::Shifts), Row({"", "", "", "", "6", "7", Min(26), M(16.56), M(2.76), M(3.90), M(9.90)}));
    EXPECT_EQ(Rows(TSummaryKind::Destinations).value(0), Row({"Morocco", "2", Min(13), M(9.36), M(0.72)}));
    EXPECT_TRUE(window.ShownChart().Title.endsWith("MAD")) << window.ShownChart().Title.toStdString();

    shop.context()->OptionsContainer->ExchangeRate = 1;
    window.WMSettingsChanged();
    EXPECT_TRUE(window.rbLocal->isHidden());
    EXPECT_EQ(Footer(TSummaryKind::Hours), Row({"", "7", Min(26), M(8.28)}));
}

// A period is read on a worker behind the progress window; Cancel leaves the summary
// empty and unread, and the next refresh reads it whole.
TEST_F(ReportsTest, AReportShowsItsProgressAndCancelLeavesItForTheNextRefresh)
{
    Open("root");
    std::atomic<bool> clicked{false};
    db::DataSet& rows = reports->Summary(TSummaryKind::Shifts);
    // Runs where the rows are read: the worker's read waits there until Cancel was clicked.
    QObject::connect(&rows, &db::DataSet::reset, [&] {
        for (int waited = 0; waited < 5000 && !clicked && QThread::currentThread() != qApp->thread(); waited += 5)
            QThread::msleep(5);
    });
    ui::ProgressWindow::setDelay(0);
    QString said;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<ui::ProgressWindow*>(window);
                progress && progress->isVisible() && progress->btnCancel->isEnabled()) {
                said = progress->lbText->text();
                QTest::mouseClick(progress->btnCancel, Qt::LeftButton);
                clicked = true;
            }
    });
    user.start(0);
    reports->btnRefreshClick();
    user.stop();
    ui::ProgressWindow::setDelay(500);
    EXPECT_EQ(said, "Reading the Shifts summary…");
    EXPECT_EQ(reports->View(TSummaryKind::Shifts).model()->rowCount(), 0);
    EXPECT_TRUE(shop.boxes.texts().isEmpty()) << shop.boxes.texts().join("; ").toStdString();
    reports->btnRefreshClick();
    EXPECT_EQ(reports->View(TSummaryKind::Shifts).model()->rowCount(), 5);
}

// A stored call's notice that comes while a summary is read (the progress window keeps the
// events going) waits for that read to end, then reads the summary again.
TEST_F(ReportsTest, ANoticeThatComesDuringAReadIsTakenAfterIt)
{
    Open("root");
    std::atomic<int> reads{0};
    std::atomic<bool> noticed{false};
    db::DataSet& rows = reports->Summary(TSummaryKind::Shifts);
    // Runs where the rows are read: the worker's read waits there until the notice came,
    // long enough for a loaded machine to show the progress window first.
    QObject::connect(&rows, &db::DataSet::reset, [&] {
        if (!rows.isActive())
            return;
        ++reads;
        for (int waited = 0; waited < 60000 && !noticed && QThread::currentThread() != qApp->thread(); waited += 5)
            QThread::msleep(5);
    });
    ui::ProgressWindow::setDelay(0);
    int readsWhenNoticed = -1;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        bool shown = false;
        for (QWidget* window : QApplication::topLevelWidgets())
            shown = shown || (qobject_cast<ui::ProgressWindow*>(window) && window->isVisible());
        // Only once the worker is inside its read: the window can show before it gets there.
        if (shown && reads == 1 && !noticed) {
            ui::MessageEvent notice(WM_DATABASE_EVENT, CHANGED_CALLS_PARAM, 0);
            QCoreApplication::sendEvent(reports.get(), &notice);
            readsWhenNoticed = reads;
            noticed = true;
        }
    });
    user.start(0);
    reports->btnRefreshClick();
    QCoreApplication::sendPostedEvents(reports.get(), ui::MessageEvent::eventType());
    user.stop();
    ui::ProgressWindow::setDelay(500);
    EXPECT_EQ(readsWhenNoticed, 1) << "no read within a read";
    EXPECT_EQ(reads, 2) << "the refresh, then the notice";
    EXPECT_EQ(reports->View(TSummaryKind::Shifts).model()->rowCount(), 5);
    EXPECT_TRUE(shop.boxes.texts().isEmpty()) << shop.boxes.texts().join("; ").toStdString();
}

// Every column of every summary is as wide as its caption and its widest figure, in a
// font larger than the widths set in code were made for.
TEST_F(ReportsTest, ColumnsFitTheirCaptionsAndFiguresInALargeFont)
{
    Open("root");
    for (TSummaryKind kind : AllSummaries) {
        QTableView& table = *reports->View(kind).tableView();
        table.setFont(QFont(table.font().family(), 20));
    }
    reports->btnRefreshClick();
    for (TSummaryKind kind : AllSummaries) {
        reports->ShowSummary(kind);
        const ui::GridView& view = reports->View(kind);
        const QTableView& table = *view.tableView();
        const QFontMetrics cells(table.font());
        const QFontMetrics captions(table.horizontalHeader()->font());
        for (int column : view.shownColumns()) {
            int widest = captions.horizontalAdvance(view.column(column).caption);
            for (int row = 0; row < view.model()->rowCount(); ++row)
                widest = std::max(widest, cells.horizontalAdvance(view.model()->index(row, column).data().toString()));
            EXPECT_GE(table.horizontalHeader()->sectionSize(column), widest)
                << SummaryCaption(kind).toStdString() << ", " << view.column(column).caption.toStdString();
        }
    }
}
