#pragma once

#include <QImage>
#include <QString>

class QTextDocument;

namespace ui {
class GridView;
}

// The heading of a printed report: who issues it and what it covers.
struct TReportHeading
{
    QString CompanyName;
    QString CompanyAddress;
    QString Title;
    QString Period;
    QString Currency;
};

// The report as printed and saved: the heading, the chart with its title in text, and
// the summary exactly as its grid shows it (columns, rows and footer of totals).
void BuildReportDocument(QTextDocument& ADocument, const TReportHeading& AHeading, const ui::GridView& AView,
                         const QString& AChartTitle, const QImage& AChart);
