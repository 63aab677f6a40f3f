/*
 * Breaks a document into pages and draws them on a painter, a paged device or into a PDF. layOut
 * lays the body out as one long page, collectUnits lists the pieces to be kept whole (lines, table
 * rows, other frames) and paginate fills pages with them. drawPage then paints slices of that long
 * layout, with the footer below. Drawing relies on the sizes and pages layOut stored, so layOut
 * comes first, and again after a change to the body.
 */
#include "platform/rtf/PagedDocument.h"

#include "platform/rtf/LayoutUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>
#include <QPageSize>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <memory>
#include <stdexcept>

namespace rtf {

// These texts are searched for literally in the footer, and drawFooter replaces them page by page.
const QString PagedDocument::pageNumberField = QStringLiteral("[PageNumber]");
const QString PagedDocument::pageCountField = QStringLiteral("[PageCount]");

namespace {

constexpr qreal pdfLongestPage = 5080;     // millimetres: 200 inches, the PDF's limit
constexpr qreal footerGap = 2;             // millimetres between the text and the footer
constexpr qreal slack = 0.01;              // layout units a line may overrun by rounding

} // namespace

// An empty footer is kept as null, so a single test covers both cases and no room is reserved for
// it.
PagedDocument::PagedDocument(QTextDocument& body, const QTextDocument* footer, const PageSetup& setup)
    : body(body)
    , footer(footer && !footer->isEmpty() ? footer : nullptr)
    , page(setup)
{
}

// Returns the number of pages. longestPage is a paper length in millimetres, margins included;
// zero or less leaves only the PDF's limit.
int PagedDocument::layOut(qreal longestPage)
{
    const QSizeF printable = page.printableMillimetres();
    width = millimetresToLayout(printable.width());
    useLayoutUnits(body);
    body.setTextWidth(width);   // one endless page: the breaks are made here
    footerHeight = 0;
    if (footer) {
        auto* layoutFooter = const_cast<QTextDocument*>(footer);
        useLayoutUnits(*layoutFooter);
        layoutFooter->setTextWidth(width);
        // Measured with the field names still in the text, before any page number is known.
        footerHeight = layoutFooter->size().height() + millimetresToLayout(footerGap);
    }
    collectUnits();

    const qreal margins = page.marginMillimetres().top() + page.marginMillimetres().bottom();
    const qreal longest = longestPage > 0 ? std::min(longestPage, pdfLongestPage) : pdfLongestPage;
    if (page.continuous) {
        const qreal content = units.isEmpty() ? 0 : units.last().bottom;
        // The roll is as long as its content, at least 1 mm, plus margins: 960 units without a
        // footer and 20 mm of margins give 960 * 25.4 / 96 + 20 = 274 mm. Content beyond the
        // longest page goes on to further pages.
        const qreal length = std::max(content + footerHeight, millimetresToLayout(1)) * 25.4 / layoutDpi + margins;
        printableHeight = millimetresToLayout(std::min(length, longest) - margins);
    } else {
        printableHeight = millimetresToLayout(std::min(printable.height(), longest - margins));
    }
    paginate(printableHeight - footerHeight);
    return pageCount();
}

QPageLayout PagedDocument::pageLayout() const
{
    const QMarginsF margins = page.marginMillimetres();
    // The height is worked back from printableHeight, since a roll's length or the limit may
    // differ from the paper the document names. ExactMatch keeps the size from being replaced by a
    // similar standard one.
    const QSizeF paper(page.paperMillimetres().width(), printableHeight * 25.4 / layoutDpi + margins.top() + margins.bottom());
    return QPageLayout(QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                       margins, QPageLayout::Millimeter);
}

// Lists the units from top to bottom in the coordinates of the long layout, the order paginate
// depends on.
void PagedDocument::collectUnits()
{
    units.clear();
    QAbstractTextDocumentLayout* layout = body.documentLayout();
    QTextFrame* root = body.rootFrame();
    bool breakPending = false;   // asked for by a block that takes no room
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            const qsizetype first = units.size();
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                addTable(*table);
            } else {
                const QRectF box = layout->frameBoundingRect(frame);
                units.append({box.top(), box.bottom()});
            }
            // The break goes to the frame's first unit. If the frame added none, it stays pending
            // for what follows.
            if (first < units.size())
                units[first].breakBefore = std::exchange(breakPending, false);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        const QRectF box = layout->blockBoundingRect(block);   // lays the block out when still pending
        const QTextLayout* lines = block.layout();
        const bool breakBefore = breakPending || (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        // Kept in case the block is skipped just below; a block with lines clears it and puts the
        // break on its first line.
        breakPending = breakBefore;
        if (!block.isVisible() || !lines || lines->lineCount() == 0)
            continue;
        breakPending = false;
        for (int i = 0; i < lines->lineCount(); ++i) {
            // A line of fixed height 0 (the empty block before a leading table) reaches
            // above its block: it takes no room on the page.
            const QTextLine line = lines->lineAt(i);
            const qreal top = box.top() + line.y();
            units.append({std::max(top, box.top()), std::max(top + line.height(), box.top()), breakBefore && i == 0});
        }
    }
}

// Works in two passes: the first finds, for each row, the lowest bottom among the cells ending
// there, the second turns the rows into units.
void PagedDocument::addTable(QTextTable& table)
{
    // A row ends where its tallest cell ends: that cell's text, the space below it and
    // its bottom border (drawn inside the cell: the borders do not collapse).
    QAbstractTextDocumentLayout* layout = body.documentLayout();
    const int rows = table.rows();
    const int columns = table.columns();
    // -1 marks a row in which no cell ends.
    QList<qreal> bottoms(rows, -1);
    // A cell is known by where it starts, and ends where the next one starts: a spanned
    // position starts where its neighbour on the left or above does. Cheaper than asking
    // each cell its row, column and end, which Qt searches the whole table for.
    struct Open
    {
        int endRow = -1;
        qreal below = 0;   // its bottom padding and border
    } open;
    // A cell's last position is known only when the next cell starts, so its end row and lower
    // spacing wait in open until then. The first call finds no cell open and does nothing.
    const auto close = [&](int end) {
        if (open.endRow < 0)
            return;
        const QTextBlock last = body.findBlock(end);
        const qreal bottom = layout->blockBoundingRect(last).bottom() + last.blockFormat().bottomMargin() + open.below;
        bottoms[open.endRow] = std::max(bottoms[open.endRow], bottom);
    };
    // No position is negative, so the first row matches nothing above it.
    QList<int> aboveStarts(columns, -1);
    QList<int> rowStarts(columns, -1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            const int start = cell.firstPosition();
            rowStarts[column] = start;
            // A cell spanning columns 0 and 1 reports the same start at both, and is taken at
            // column 0 only.
            if ((column > 0 && start == rowStarts[column - 1]) || start == aboveStarts[column])
                continue;
            close(start - 1);
            const QTextTableCellFormat format = cell.format().toTableCellFormat();
            // A cell in row 2 with a row span of 3 ends in row 2 + 3 - 1 = 4, or in the last row
            // if the table is shorter.
            open = {std::min(rows - 1, row + std::max(1, format.tableCellRowSpan()) - 1),
                    format.bottomPadding() + format.bottomBorder()};
        }
        // The stale starts now in rowStarts are overwritten before they are read.
        std::swap(aboveStarts, rowStarts);
    }
    // No further cell follows to close the last one.
    close(table.lastPosition());
    const QTextTableFormat format = table.format();
    qreal top = layout->frameBoundingRect(&table).top() + format.topMargin();
    // At least one row counts as body, even when the format declares them all headers.
    const int headerRows = std::min(format.headerRowCount(), rows - 1);
    qreal headerBottom = top;
    const qreal headerTop = top;
    for (int row = 0; row < rows; ++row) {
        if (row + 1 < rows && bottoms[row] < top)
            continue;   // its cells all reach further down: no break after this row
        // top has not moved over skipped rows, so this unit covers them too. The maximum keeps a
        // last row without cell ends from getting a negative height.
        const qreal bottom = std::max(bottoms[row], top);
        Unit unit{top, bottom};
        // Header rows cling to the row after them; body rows remember the header's range, so that
        // a page starting with one can repeat it.
        if (row < headerRows) {
            unit.keepWithNext = true;
            headerBottom = bottom;
        } else if (headerRows > 0) {
            unit.headerTop = headerTop;
            unit.headerBottom = headerBottom;
        }
        units.append(unit);
        top = bottom;
    }
}

// Fills each page with as many units as fit. next is the first unit not yet placed, start the
// height in the long layout where the page begins, and bodyHeight the room above the footer.
void PagedDocument::paginate(qreal bodyHeight)
{
    pages.clear();
    qsizetype next = 0;
    qreal start = units.isEmpty() ? 0 : units.first().top;
    while (next < units.size()) {
        Page current{start, start};
        qreal room = bodyHeight;
        const Unit& first = units[next];
        const qreal header = first.headerBottom - first.headerTop;
        // A header taller than half the page is shown once only, or no row would fit.
        if (header > 0 && header <= bodyHeight / 2 && first.top > first.headerBottom - slack) {
            current.headerTop = first.headerTop;
            current.headerBottom = first.headerBottom;
            room -= header;
        }
        const qreal limit = start + room;
        qsizetype end = next;
        qsizetype lastBreak = next;
        // A forced break ends the page, except at its first unit, where it has already been
        // obeyed.
        while (end < units.size() && units[end].bottom <= limit + slack && !(end > next && units[end].breakBefore)) {
            ++end;
            // lastBreak stays behind while the units taken must keep with the next. If a line and
            // a header row fit but the first body row does not, end is 2 and lastBreak 1, so the
            // header moves to the next page.
            if (!units[end - 1].keepWithNext)
                lastBreak = end;
        }
        // Must come before the code below, which reads units[end].
        if (end == units.size()) {
            current.bottom = units.last().bottom;
            pages.append(current);
            break;
        }
        // A forced break also overrides keepWithNext.
        if (end > next && (units[end].breakBefore || lastBreak == next))
            lastBreak = end;   // a header that fits with no row after it goes alone
        if (lastBreak == next) {
            // Taller than a page: cut where the page ends.
            current.bottom = limit;
            pages.append(current);
            start = limit;
            // The rest of the unit is treated as a new one: 2000 units high with room for 800, it
            // gives slices 0-800, 800-1600 and 1600-2000.
            units[next].top = limit;
            continue;
        }
        // The space between two units stays on the earlier page as far as there is room; the next
        // page starts right at its first unit.
        current.bottom = std::min(units[lastBreak].top, limit);
        pages.append(current);
        next = lastBreak;
        start = units[next].top;
    }
    // An empty document still has one page, which can carry the footer.
    if (pages.isEmpty())
        pages.append(Page{});
}

void PagedDocument::drawPage(int index, QPainter& painter, const QRectF& target) const
{
    if (index < 0 || index >= pages.size() || width <= 0 || printableHeight <= 0)
        return;
    const Page& shown = pages[index];
    // The smaller ratio fits the whole page into the target without distorting it.
    const qreal scale = std::min(target.width() / width, target.height() / printableHeight);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    qreal y = 0;
    // Paints one range of the long layout at y and moves y below it. After a repeated header of
    // 100, a body slice from 1600 is shifted by 100 - 1600 = -1500 and lands at 100. drawContents
    // clips to the rectangle, so neighbouring pages do not show.
    auto slice = [&](qreal top, qreal bottom) {
        painter.save();
        painter.translate(0, y - top);
        body.drawContents(&painter, QRectF(0, top, width, bottom - top));
        painter.restore();
        y += bottom - top;
    };
    if (shown.headerBottom > shown.headerTop)
        slice(shown.headerTop, shown.headerBottom);
    slice(shown.top, shown.bottom);
    drawFooter(index, painter);
    painter.restore();
}

void PagedDocument::drawFooter(int index, QPainter& painter) const
{
    if (!footer)
        return;
    // The fields are replaced in a copy, so the original keeps them for the other pages. The copy
    // has a layout of its own and needs the same device and width.
    std::unique_ptr<QTextDocument> numbered(footer->clone());
    useLayoutUnits(*numbered);
    numbered->setTextWidth(width);
    const std::pair<QString, QString> fields[] = {{pageNumberField, QString::number(index + 1)},
                                                  {pageCountField, QString::number(pages.size())}};
    for (const auto& [field, text] : fields) {
        // The search goes on behind the inserted text, which keeps the look of the field it
        // replaces.
        for (QTextCursor found = numbered->find(field); !found.isNull(); found = numbered->find(field, found))
            found.insertText(text, found.charFormat());
    }
    painter.save();
    const qreal height = numbered->size().height();
    // The footer stands on the bottom edge of the printable area, however short the page's text
    // is.
    painter.translate(0, printableHeight - height);
    numbered->drawContents(&painter, QRectF(0, 0, width, height));
    painter.restore();
}

bool PagedDocument::paint(QPagedPaintDevice& device, const std::function<void(int, int)>& progress) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's origin is already the corner of the printable area, so only the size of the
    // paint rectangle is used.
    const QRectF target(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    for (int index = 0; index < pageCount(); ++index) {
        // The device starts on its first page; a new one is asked for only between pages.
        if (index > 0 && !device.newPage())
            return false;
        drawPage(index, painter, target);
        // The callback may be empty; it gets the number of pages done, from 1, and the total.
        if (progress)
            progress(index + 1, pageCount());
    }
    return painter.end();
}

void PagedDocument::writePdf(const QString& fileName, const QString& title) const
{
    QFile file(fileName);
    // Existing content is gone from here on, even if painting fails later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QCoreApplication::translate("rtf::PagedDocument", "Cannot write \"%1\": %2.")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
    QPdfWriter writer(&file);
    // Set before paint, which takes its target from the writer's page layout.
    writer.setPageLayout(pageLayout());
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Dialnook"));
    if (!paint(writer))
        throw std::runtime_error(QCoreApplication::translate("rtf::PagedDocument", "Cannot write \"%1\".").arg(fileName).toStdString());
}

} // namespace rtf
