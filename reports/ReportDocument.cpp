/*
 * Lays a report out as a text document: heading paragraphs, then the chart if there is one, then
 * the grid as a table. One cursor writes from top to bottom, so the order of the calls is the
 * order on paper. The table takes its columns, widths, texts and totals from the grid view, and
 * its cells are filled column by column through their own cursors.
 */
#include "reports/ReportDocument.h"

#include "platform/ui/FieldDisplay.h"
#include "platform/ui/GridFooter.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace {

const QUrl ChartResource(QStringLiteral("report://chart.png"));
// The picture is set to this width whatever its size in pixels; its height follows from its
// proportions.
constexpr qreal ChartWidth = 900;   // document pixels: about 240 mm on paper

QTextCharFormat Text(qreal APointSize, bool ABold)
{
    QTextCharFormat format;
    format.setFontPointSize(APointSize);
    format.setFontWeight(ABold ? QFont::Bold : QFont::Normal);
    return format;
}

// A cleared document already holds one empty block. The first paragraph goes into it; starting a
// new block there would leave a blank line at the top.
void Paragraph(QTextCursor& ACursor, const QString& AText, const QTextCharFormat& AFormat, bool AFirst = false)
{
    if (!AFirst)
        ACursor.insertBlock();
    ACursor.insertText(AText, AFormat);
}

void Cell(QTextTable* ATable, int ARow, int AColumn, const QString& AText, const QTextCharFormat& AFormat, bool ARight)
{
    QTextCursor cell = ATable->cellAt(ARow, AColumn).firstCursorPosition();
    QTextBlockFormat alignment;
    alignment.setAlignment(ARight ? Qt::AlignRight : Qt::AlignLeft);
    cell.setBlockFormat(alignment);
    cell.insertText(AText, AFormat);
}

// A column with any footer summary counts as a figure even if its values are text, so the total
// and the cells above it align on the same side.
bool IsFigure(const ui::GridColumn& AColumn)
{
    return ui::isNumeric(AColumn.display) || AColumn.footer.kind != ui::FooterSummary::Kind::None;
}

} // namespace

void BuildReportDocument(QTextDocument& ADocument, const TReportHeading& AHeading, const ui::GridView& AView,
                         const QString& AChartTitle, const QImage& AChart)
{
    ADocument.clear();
    ADocument.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QTextCursor cursor(&ADocument);
    const QTextCharFormat plain = Text(9, false);
    const QTextCharFormat bold = Text(9, true);

    Paragraph(cursor, AHeading.CompanyName, Text(13, true), true);
    // An empty address still gives one empty line, because splitting an empty string yields one
    // empty part. Trimming also drops a carriage return left at a line's end.
    for (const QString& line : AHeading.CompanyAddress.split(QLatin1Char('\n')))
        Paragraph(cursor, line.trimmed(), plain);
    Paragraph(cursor, QString(), plain);
    Paragraph(cursor, AHeading.Title, Text(12, true));
    Paragraph(cursor, AHeading.Period, plain);
    Paragraph(cursor, AHeading.Currency, plain);
    Paragraph(cursor, QString(), plain);

    // The chart comes first, so that its picture never lands apart from its title.
    if (!AChart.isNull()) {
        // The image is inserted by name only, so the picture has to be registered under the same
        // URL for the document to find it.
        ADocument.addResource(QTextDocument::ImageResource, ChartResource, AChart);
        Paragraph(cursor, AChartTitle, bold);
        QTextImageFormat image;
        image.setName(ChartResource.toString());
        image.setWidth(ChartWidth);
        // Keeps the proportions: a picture of 1800 by 900 is shown 900 wide and 450 high.
        // Multiplying by the qreal width first avoids an integer division.
        image.setHeight(ChartWidth * AChart.height() / AChart.width());
        cursor.insertBlock();
        cursor.insertImage(image);
        Paragraph(cursor, QString(), plain);
    }
    const ui::GridModel& model = *AView.model();
    const int rows = model.rowCount();
    // The columns as the grid shows them: a hidden one is not printed.
    const QList<int> shown = AView.shownColumns();
    const int columns = int(shown.size());
    QTextTableFormat tableFormat;
    tableFormat.setHeaderRowCount(1);   // repeated on every page
    tableFormat.setCellPadding(2);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tableFormat.setBorderCollapse(true);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Columns share the page as they share the grid.
    int gridWidth = 0;
    for (int column : shown)
        gridWidth += AView.column(column).width;
    // Grid widths become percentages of the page: shown columns of 100 and 300 give 25 and 75.
    // With a total width of 0 the list stays empty, which avoids dividing by zero and sets no
    // constraints.
    QList<QTextLength> widths;
    for (int column = 0; column < columns && gridWidth > 0; ++column)
        widths.append(QTextLength(QTextLength::PercentageLength, 100.0 * AView.column(shown[column]).width / gridWidth));
    tableFormat.setColumnWidthConstraints(widths);
    // Two rows are added to the data: captions in row 0 and the footer in the last. With 3 data
    // rows these are rows 1 to 3 and the footer is row 4; it stays blank when the grid hides its
    // footer.
    QTextTable* table = cursor.insertTable(rows + 2, columns, tableFormat);
    bool sums = false;
    for (int cell = 0; cell < columns; ++cell) {
        // The table's column is a position among the shown columns, while the view and the model
        // are asked by the grid's own index. If the grid shows columns 0 and 2, table column 1
        // reads grid column 2.
        const int column = shown[cell];
        const bool right = IsFigure(AView.column(column));
        // Only a visible footer with a sum calls for the total label; other summaries alone don't.
        sums = sums || (AView.isFooterVisible() && AView.column(column).footer.kind == ui::FooterSummary::Kind::Sum);
        Cell(table, 0, cell, AView.column(column).caption, bold, right);
        for (int row = 0; row < rows; ++row)
            Cell(table, row + 1, cell, model.data(model.index(row, column), Qt::DisplayRole).toString(), plain, right);
        if (AView.isFooterVisible())
            Cell(table, rows + 1, cell, AView.footerText(column), bold, right);
    }
    // The row of sums says what it is, as the grid's footer does.
    if (columns > 0 && sums && AView.footerText(shown[0]).isEmpty())
        Cell(table, rows + 1, 0, ui::GridFooter::totalLabel(), bold, IsFigure(AView.column(shown[0])));
}
