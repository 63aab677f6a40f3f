#pragma once

#include "platform/rtf/PageSetup.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QTextDocument;
class QTextTable;

namespace rtf {

// A document read by readRtf laid out on the pages of its paper. A line or a table row is
// never cut across two pages (unless it alone is taller than a page), a page break
// (\page) starts a new page, a table's header rows are drawn again at the top of every
// page the table runs onto, and the footer is drawn at the foot of every page with its
// [PageNumber] and [PageCount] filled in. A continuous document (a roll of paper) is one
// page as long as its content, cut into pages only past the longest page the paper takes.
class PagedDocument
{
public:
    static const QString pageNumberField;   // "[PageNumber]"
    static const QString pageCountField;    // "[PageCount]"

    // Both documents must outlive this; footer may be null or empty.
    PagedDocument(QTextDocument& body, const QTextDocument* footer, const PageSetup& setup);

    // Breaks the document into pages; longestPage: millimetres a page may take at most
    // (a printer's limit for a roll; 0: the longest a PDF page can be). Returns the count.
    int layOut(qreal longestPage = 0);
    int pageCount() const { return int(pages.size()); }
    const PageSetup& setup() const { return page; }
    // The paper and margins of every page, after layOut (a roll's length included).
    QPageLayout pageLayout() const;

    // Draws page index (from 0) into target, the printable area of the device's page in
    // its own pixels, scaled from layout units.
    void drawPage(int index, QPainter& painter, const QRectF& target) const;
    // Draws every page on a printer or PDF writer set to pageLayout(); progress hears of
    // each page drawn (page from 1, pages). False when the device refused a page.
    bool paint(QPagedPaintDevice& device, const std::function<void(int, int)>& progress = {}) const;
    // Writes every page into a PDF file; throws std::runtime_error saying why it could not.
    void writePdf(const QString& fileName, const QString& title) const;

private:
    struct Unit
    {
        qreal top = 0;
        qreal bottom = 0;
        bool breakBefore = false;     // the block asks for a new page
        bool keepWithNext = false;    // a header row stays with the row after it
        qreal headerTop = 0;          // the table's header rows, drawn again on later pages
        qreal headerBottom = 0;
    };
    struct Page
    {
        qreal top = 0;
        qreal bottom = 0;
        qreal headerTop = 0;
        qreal headerBottom = 0;
    };

    void collectUnits();
    void addTable(QTextTable& table);
    void paginate(qreal bodyHeight);
    void drawFooter(int index, QPainter& painter) const;

    QTextDocument& body;
    const QTextDocument* footer;
    PageSetup page;
    qreal width = 0;           // layout units across the printable area
    qreal footerHeight = 0;    // with the gap above it
    qreal printableHeight = 0;
    QList<Unit> units;
    QList<Page> pages;
};

} // namespace rtf
