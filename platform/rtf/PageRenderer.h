#pragma once

#include <QSizeF>

class QPainter;
class QRectF;
class QTextDocument;

namespace rtf {

// Lays a document read by readRtf out on as many pages of the given printable size as
// it needs, and draws any one of them.
class PageRenderer
{
public:
    // printableMillimetres: the paper less its margins. Returns the number of pages.
    static int layOut(QTextDocument& document, QSizeF printableMillimetres);

    // Draws page `index` (from 0) into target (device pixels of the painter's device,
    // usually a printer's page less its margins), scaled from layout units.
    static void drawPage(QTextDocument& document, int index, QPainter& painter, const QRectF& target);
};

} // namespace rtf
