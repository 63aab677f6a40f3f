#include "reports/ReportChart.h"

#include "platform/db/DataSet.h"
#include "platform/ui/FieldDisplay.h"
#include "reports/AmountField.h"
#include "reports/ReportsTr.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBarSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QLocale>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace {

// ByRow takes rows from the front without sorting, so the rows have to arrive with the best
// destination first.
constexpr int TopDestinationsCharted = 10;

// This text is also the key by which TakingsByOperatorAndDay matches days, so both its passes must
// build it here.
QString Category(const QVariant& AValue)
{
    return ui::displayText(ui::Display::Text, AValue);
}

// One series over the rows: a category field and a value field per row.
TChartData ByRow(const QString& ATitle, const QString& ASeries, const db::DataSet& ARows, const QString& ACategory,
                 const QString& AValue, int ALimit)
{
    TChartData data;
    data.Title = ATitle;
    TChartData::TSeries series{ASeries, {}};
    // Ends at the rows or at the limit, whichever comes first: with a limit of 10, 25 rows give 10
    // bars and 7 rows give 7.
    for (int row = 0; row < ARows.rowCount() && row < ALimit; ++row) {
        data.Categories.append(Category(ARows.value(row, ACategory)));
        series.Values.append(ARows.value(row, AValue).toDouble());
    }
    data.Series.append(series);
    return data;
}

// A series per operator; the counter's money of several currencies (around a change of the
// shop's currency) a series per operator and currency, so no bar adds one to another.
TChartData TakingsByOperatorAndDay(const db::DataSet& ARows, const QString& ATakings, const QString& ATitle)
{
    TChartData data;
    data.Title = ATitle;
    const QString currency = QStringLiteral("CURRENCY_CODE");
    QStringList codes;
    if (ARows.fieldNames().contains(currency, Qt::CaseInsensitive))
        for (int row = 0; row < ARows.rowCount(); ++row)
            if (const QString code = ARows.value(row, currency).toString(); !codes.contains(code))
                codes.append(code);
    const auto seriesOf = [&](int ARow) {
        const QString name = ARows.value(ARow, QStringLiteral("USERNAME")).toString();
        return codes.size() > 1 ? QStringLiteral("%1, %2").arg(name, ARows.value(ARow, currency).toString()) : name;
    };
    QStringList operators;
    for (int row = 0; row < ARows.rowCount(); ++row) {
        const QString day = Category(ARows.value(row, QStringLiteral("WORK_DAY")));
        const QString name = seriesOf(row);
        if (!data.Categories.contains(day))
            data.Categories.append(day);
        if (!operators.contains(name))
            operators.append(name);
    }
    for (const QString& name : operators)
        data.Series.append({name, QList<qreal>(data.Categories.size(), 0)});
    for (int row = 0; row < ARows.rowCount(); ++row) {
        const int day = data.Categories.indexOf(Category(ARows.value(row, QStringLiteral("WORK_DAY"))));
        const int name = operators.indexOf(seriesOf(row));
        data.Series[name].Values[day] += ARows.value(row, ATakings).toDouble();
    }
    return data;
}

TChartData CallsPerHour(const db::DataSet& ARows)
{
    TChartData data;
    data.Title = ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Calls per hour"));
    // All 24 hours start at zero, so an hour without a row shows as an empty place instead of
    // closing the gap.
    TChartData::TSeries calls{ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Calls")), QList<qreal>(24, 0)};
    for (int hour = 0; hour < 24; ++hour)
        data.Categories.append(QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
    for (int row = 0; row < ARows.rowCount(); ++row) {
        // An hour outside 0 to 23 is passed over, as it has no category. The value is assigned,
        // not added, so one row per hour is expected.
        const int hour = ARows.value(row, QStringLiteral("HOUR_OF_DAY")).toInt();
        if (hour >= 0 && hour < 24)
            calls.Values[hour] = ARows.value(row, QStringLiteral("CALLS_COUNT")).toDouble();
    }
    data.Series.append(calls);
    return data;
}

} // namespace

TChartData TChartData::Of(TSummaryKind AKind, const db::DataSet& ARows, bool ALocal, const QString& ACurrency)
{
    const QString takings = CurrencyField(QStringLiteral("TAKINGS"), ALocal);
    const QString takingsName = ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Takings, %1")).arg(ACurrency);
    switch (AKind) {
    case TSummaryKind::Shifts:
        return TakingsByOperatorAndDay(ARows, takings, ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Takings per day and operator, %1")).arg(ACurrency));
    case TSummaryKind::Days:
        return ByRow(ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Takings per day, %1")).arg(ACurrency), takingsName, ARows, QStringLiteral("WORK_DAY"), takings,
                     ARows.rowCount());
    case TSummaryKind::Booths:
        return ByRow(ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Takings per booth, %1")).arg(ACurrency), takingsName, ARows, QStringLiteral("BOOTH_NUM"),
                     takings, ARows.rowCount());
    case TSummaryKind::Destinations: {
        TChartData data = ByRow(ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Top destinations, %1")).arg(ACurrency), takingsName, ARows,
                                QStringLiteral("ROUTE_NAME"), takings, TopDestinationsCharted);
        data.Horizontal = true;
        return data;
    }
    case TSummaryKind::Hours:
        return CallsPerHour(ARows);
    // Reads the local column whatever ALocal says, and the title names no currency.
    case TSummaryKind::Cash:
        return TakingsByOperatorAndDay(ARows, QStringLiteral("CASH_LOCAL"), ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Cash expected per shift")));
    }
    // A kind without a case of its own gets empty data, which still draws as a chart without bars.
    return {};
}

QChart* CreateReportChart(const TChartData& AData)
{
    auto* chart = new QChart;
    chart->setTitle(AData.Title);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Left to itself the chart writes its numbers the C way ("0.75") beside the figures the
    // windows write in their language: the whole chart speaks the windows' locale.
    chart->setLocale(QLocale());
    chart->setLocalizeNumbers(true);
    chart->legend()->setVisible(AData.Stacked || AData.Series.size() > 1);   // stacked bars name whose they are
    chart->legend()->setAlignment(Qt::AlignBottom);

    QAbstractBarSeries* series = nullptr;
    if (AData.Horizontal)
        series = new QHorizontalBarSeries;
    else if (AData.Stacked)
        series = new QStackedBarSeries;
    else
        series = new QBarSeries;
    // A horizontal chart draws its first category at the bottom: the best goes on top.
    const bool reversed = AData.Horizontal;
    QStringList categories = AData.Categories;
    if (reversed)
        std::reverse(categories.begin(), categories.end());
    for (const TChartData::TSeries& values : AData.Series) {
        auto* set = new QBarSet(values.Name);
        QList<qreal> ordered = values.Values;
        if (reversed)
            std::reverse(ordered.begin(), ordered.end());
        set->append(ordered);
        series->append(set);
    }
    chart->addSeries(series);

    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    // Qt's charts shorten a name beside a horizontal bar to "…" even where the axis has
    // room for it: the room is taken from the names, so none needs shortening.
    categoryAxis->setTruncateLabels(false);
    // A month of days under their bars reads only standing up.
    if (!AData.Horizontal && categories.size() > 10)
        categoryAxis->setLabelsAngle(-90);
    auto* valueAxis = new QValueAxis;
    // A localized axis reads only a format with its precision given.
    valueAxis->setLabelFormat(QStringLiteral("%.6g"));
    valueAxis->setMin(0);
    chart->addAxis(categoryAxis, AData.Horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(valueAxis, AData.Horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    series->attachAxis(valueAxis);
    // An empty period has nothing to scale to.
    if (valueAxis->max() > 0)
        valueAxis->applyNiceNumbers();
    else
        valueAxis->setRange(0, 1);
    return chart;
}

QImage ReportChartImage(const TChartData& AData, const QSize& ASize)
{
    QGraphicsScene scene;
    QChart* chart = CreateReportChart(AData);
    chart->setTitle(QString());   // the printed report gives it as text
    scene.addItem(chart);   // the scene owns and deletes it
    chart->resize(ASize);
    chart->setBackgroundRoundness(0);
    QImage image(ASize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Equal source and target rectangles draw one scene unit as one pixel; left out, the scene's
    // own bounds would be scaled to fit.
    scene.render(&painter, QRectF(QPointF(0, 0), ASize), QRectF(QPointF(0, 0), ASize));
    return image;
}
