#pragma once

#include <QSizeF>

class QPainter;
class QRectF;
class QTextDocument;

namespace rtf {

// Lays a document read by readRtf out on pages of the given printable size and draws
// its first page; whatever does not fit on that page is neither drawn nor printed.
class PageRenderer
{
public:
    // printableMillimetres: the paper less its margins.
    static void layOut(QTextDocument& document, QSizeF printableMillimetres);

    // Draws the first page into target (device pixels of the painter's device, usually
    // a printer's page less its margins), scaled from layout units.
    static void drawFirstPage(QTextDocument& document, QPainter& painter, const QRectF& target);
};

} // namespace rtf
