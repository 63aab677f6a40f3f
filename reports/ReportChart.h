#pragma once

#include "reports/SummaryQueries.h"

#include <QImage>
#include <QList>
#include <QStringList>

class QChart;

namespace db {
class DataSet;
}

// What the chart of a summary shows, taken from the summary's grouped rows: bars of
// one or more series over categories. Charts show takings and calls only, never a
// purchasing figure.
struct TChartData
{
    struct TSeries
    {
        QString Name;
        QList<qreal> Values;   // one per category
    };

    QString Title;
    QStringList Categories;
    QList<TSeries> Series;
    bool Horizontal = false;
    bool Stacked = false;

    // Shifts: takings per day, stacked by operator. Days: takings per day. Booths:
    // takings per booth. Destinations: the ten best-selling, the best on top. Hours:
    // calls in every hour of the day. Amounts in the shown currency.
    static TChartData Of(TSummaryKind AKind, const db::DataSet& ARows, bool ALocal, const QString& ACurrency);
};

// A chart drawing the data; the caller owns it.
QChart* CreateReportChart(const TChartData& AData);

// The chart drawn into a picture of the given size, for printing.
QImage ReportChartImage(const TChartData& AData, const QSize& ASize);
