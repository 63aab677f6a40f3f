/*
 * Builds a chart for two booths under three default locales, draws it offscreen and checks which
 * decimal separator its axis numbers carry. The labels are read back from the scene's graphics
 * items, so what is tested is the text drawn.
 */
#include "reports/ReportChart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The texts the chart draws once laid out: its axes' labels among them.
QStringList DrawnTexts(QChart& AChart)
{
    QStringList texts;
    for (QGraphicsItem* item : AChart.scene()->items()) {
        // The two item classes are unrelated by inheritance and name their text getters
        // differently, hence a cast for either.
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    return texts;
}

} // namespace

// Every number of a value axis is written in one locale, the windows' one: in Bulgarian
// "0,75" and "0", never "0.75" beside "0,5".
TEST(ReportChart, TheValueAxisWritesItsNumbersInTheWindowsLocale)
{
    struct Case
    {
        QLocale::Language language;
        QChar separator;
        QChar other;
    };
    const Case cases[] = {{QLocale::Bulgarian, u',', u'.'}, {QLocale::Russian, u',', u'.'}, {QLocale::English, u'.', u','}};
    // A default-constructed QLocale copies the current default, so it has to be made before the
    // first setDefault.
    const QLocale before;
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        TChartData data;
        data.Categories = {"booth01", "booth02"};
        data.Series = {{"Takings", {0.25, 0.75}}};
        QChartView view(CreateReportChart(data));
        view.resize(600, 400);
        view.show();
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            view.grab();
        }
        QChart* chart = view.chart();
        QStringList numbers;
        // Keeps "0" and "0,75" but drops "booth01" and the series name, which don't start with a
        // digit.
        static const QRegularExpression number(QStringLiteral("^[0-9][0-9.,]*$"));
        for (const QString& text : DrawnTexts(*chart))
            if (number.match(text).hasMatch())
                numbers << text;
        const std::string name = QLocale::languageToString(c.language).toStdString();
        // Without enough numbers the check for the wrong separator would pass on an empty list.
        ASSERT_GE(numbers.size(), 3) << name << ": " << DrawnTexts(*chart).join('|').toStdString();
        EXPECT_TRUE(numbers.join(' ').contains(c.separator)) << name << ": " << numbers.join(' ').toStdString();
        EXPECT_FALSE(numbers.join(' ').contains(c.other)) << name << ": " << numbers.join(' ').toStdString();
    }
    QLocale::setDefault(before);
}
