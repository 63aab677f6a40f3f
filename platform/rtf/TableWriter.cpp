/*
 * Turns parsed rows and paragraphs into Qt text document content through a cursor. writeTable
 * first works out every row's cell edges, merges them into one column grid, inserts the table,
 * joins columns where a cell covers several, and only then fills the cells with writeParagraph and
 * gives them their formats. Positions stay in twips while the grid is built and become layout
 * units when handed to Qt. The cursor passed in is moved along, so after a table it stands in the
 * block that follows it.
 */
#include "platform/rtf/TableWriter.h"

#include "platform/rtf/LayoutUnits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <algorithm>
#include <set>

namespace rtf {

namespace {

// Limits the cells counted in one row and also the columns of the whole grid.
constexpr qsizetype maxColumns = 64;
constexpr int assumedCellWidth = 1440;   // twips, for cells a row never defined
constexpr int minimumCellWidth = 15;

// Edges of a row's cells in twips: its left edge, then each cell's right edge, increasing.
QList<int> rowEdges(const Row& row)
{
    // A right edge that doesn't lie beyond the one before is pushed out, so each cell keeps some
    // width: left 0 with right edges 1000 and 900 gives 0, 1000, 1015. Cells without a definition
    // continue from the last edge: two of them from 0 give 0, 1440, 2880.
    QList<int> edges{row.def.left};
    const qsizetype count = std::min(std::max(row.cells.size(), row.def.cells.size()), maxColumns);
    for (qsizetype i = 0; i < count; ++i) {
        const int last = edges.last();
        const int right = i < row.def.cells.size() ? row.def.cells[i].right : last + assumedCellWidth;
        edges.append(std::max(right, last + minimumCellWidth));
    }
    return edges;
}

QTextFrameFormat::BorderStyle borderStyle(const CellBorder& border)
{
    // When several flags are set, double wins over dashed and dashed over dotted.
    if (border.doubled)
        return QTextFrameFormat::BorderStyle_Double;
    if (border.dashed)
        return QTextFrameFormat::BorderStyle_Dashed;
    if (border.dotted)
        return QTextFrameFormat::BorderStyle_Dotted;
    return QTextFrameFormat::BorderStyle_Solid;
}

QTextTableCellFormat cellFormat(const RowDef& row, const CellDef& cell)
{
    // Sides are numbered top 0, left 1, bottom 2, right 3, the same order as the borders below. A
    // negative padding means not set: the cell's own value comes first, then the row's, then the
    // fallback, which is the row's gap on the left and right and zero above and below.
    auto padding = [&](int side, int fallback) {
        const int twips = cell.padding[side] >= 0 ? cell.padding[side] : row.padding[side] >= 0 ? row.padding[side] : fallback;
        return twipsToLayout(twips);
    };
    QTextTableCellFormat format;
    format.setTopPadding(padding(0, 0));
    format.setLeftPadding(padding(1, row.gap));
    format.setBottomPadding(padding(2, 0));
    format.setRightPadding(padding(3, row.gap));
    const auto& b = cell.borders;
    format.setTopBorder(b[0].width);
    format.setTopBorderBrush(b[0].colour);
    format.setTopBorderStyle(borderStyle(b[0]));
    format.setLeftBorder(b[1].width);
    format.setLeftBorderBrush(b[1].colour);
    format.setLeftBorderStyle(borderStyle(b[1]));
    format.setBottomBorder(b[2].width);
    format.setBottomBorderBrush(b[2].colour);
    format.setBottomBorderStyle(borderStyle(b[2]));
    format.setRightBorder(b[3].width);
    format.setRightBorderBrush(b[3].colour);
    format.setRightBorderStyle(borderStyle(b[3]));
    if (cell.shading.isValid())
        format.setBackground(cell.shading);
    if (cell.vertical & Qt::AlignVCenter)
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else if (cell.vertical & Qt::AlignBottom)
        format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    return format;
}

} // namespace

void writeParagraph(QTextCursor& cursor, const Paragraph& paragraph, bool& fresh)
{
    // The flag is cleared through the reference, so a caller passes the same variable for every
    // paragraph of a cell: the first takes over the existing block, later ones add their own.
    if (fresh) {
        cursor.setBlockFormat(paragraph.format);
        cursor.setBlockCharFormat(paragraph.endFormat);
        fresh = false;
    } else {
        cursor.insertBlock(paragraph.format, paragraph.endFormat);
    }
    for (const Fragment& fragment : paragraph.fragments) {
        if (fragment.imageName.isEmpty()) {
            cursor.insertText(fragment.text, fragment.format);
            continue;
        }
        QTextImageFormat image;
        image.setName(fragment.imageName);
        image.setWidth(fragment.imageSize.width());
        image.setHeight(fragment.imageSize.height());
        cursor.insertImage(image);
    }
}

QTextTable* writeTable(QTextCursor& cursor, const QList<Row>& rows)
{
    if (rows.isEmpty())
        return nullptr;
    QList<QList<int>> edges;
    std::set<int> allEdges;
    for (const Row& row : rows) {
        edges.append(rowEdges(row));
        allEdges.insert(edges.last().begin(), edges.last().end());
    }
    // The set has sorted the edges and dropped duplicates, so neighbouring entries bound one
    // column. With too many edges the rightmost are cut off.
    QList<int> columns(allEdges.begin(), allEdges.end());
    if (columns.size() > maxColumns + 1)
        columns.resize(maxColumns + 1);
    // Rows without any cells share a single edge at most; a second one gives the table the one
    // column it needs.
    if (columns.size() < 2)
        columns.append(columns.first() + assumedCellWidth);
    const int columnCount = int(columns.size() - 1);
    // Index of the column starting at this edge. Edges cut off above lie past the end and give
    // columnCount.
    auto columnOf = [&](int edge) {
        return int(std::min<qsizetype>(std::lower_bound(columns.begin(), columns.end(), edge) - columns.begin(), columnCount));
    };

    QTextTableFormat format;
    format.setBorder(0);
    // Each cell draws its own borders inside it. Collapsing them with the neighbours'
    // looks the same on these thin rules but makes Qt weigh every edge against its
    // neighbours' at each layout and each page drawn: twice the time of a long invoice.
    format.setBorderCollapse(false);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setMargin(0);
    format.setAlignment(rows.first().def.alignment);
    if (rows.first().def.alignment == Qt::AlignLeft)
        format.setLeftMargin(twipsToLayout(std::max(0, columns.first())));
    QList<QTextLength> widths;
    for (int i = 0; i < columnCount; ++i)
        widths.append(QTextLength(QTextLength::FixedLength, twipsToLayout(columns[i + 1] - columns[i])));
    format.setColumnWidthConstraints(widths);
    // Only an unbroken run of header rows from the top counts, since Qt takes just a number of
    // leading rows.
    int headerRows = 0;
    while (headerRows < rows.size() && rows[headerRows].def.header)
        ++headerRows;
    format.setHeaderRowCount(headerRows);

    // A document starting with a table keeps an empty block before it: take no room.
    if (cursor.atStart() && cursor.block().length() == 1) {
        QTextBlockFormat empty;
        empty.setLineHeight(0, QTextBlockFormat::FixedHeight);
        cursor.setBlockFormat(empty);
    }
    QTextTable* table = cursor.insertTable(int(rows.size()), columnCount, format);
    struct Target
    {
        QTextTableCell cell;
        const Cell* content;
        QTextTableCellFormat format;
    };
    QList<Target> targets;
    for (int r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        for (int c = 0; c < row.cells.size() && c + 1 < edges[r].size(); ++c) {
            // With columns at 0, 1000, 2000 and 3000, a cell from 0 to 3000 starts in column 0 and
            // spans 3, while one from 1000 to 2000 starts in column 1 and spans 1.
            const int first = columnOf(edges[r][c]);
            const int span = std::max(1, columnOf(edges[r][c + 1]) - first);
            if (first >= columnCount)
                break;
            if (span > 1)
                table->mergeCells(r, first, 1, std::min(span, columnCount - first));
            targets.append({table->cellAt(r, first), &row.cells[c], cellFormat(row.def, c < row.def.cells.size() ? row.def.cells[c] : CellDef{})});
        }
    }
    // Every insertion makes the table find its cells again; filling from the last cell
    // back reaches each cell through its own position instead, which earlier cells keep.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        QTextCursor inCell = target->cell.firstCursorPosition();
        bool fresh = true;
        for (const Paragraph& paragraph : target->content->paragraphs)
            writeParagraph(inCell, paragraph, fresh);
        // After the text: the cell's format lives on its first block's character format.
        QTextCharFormat merged = target->cell.format();
        merged.merge(target->format);
        target->cell.setFormat(merged);
    }
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    return table;
}

} // namespace rtf
