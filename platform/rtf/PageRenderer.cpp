#include "platform/rtf/PageRenderer.h"

#include "platform/rtf/LayoutUnits.h"

#include <QPainter>
#include <QTextDocument>

namespace rtf {

void PageRenderer::layOut(QTextDocument& document, QSizeF printableMillimetres)
{
    useLayoutUnits(document);
    document.setPageSize(QSizeF(millimetresToLayout(printableMillimetres.width()), millimetresToLayout(printableMillimetres.height())));
}

void PageRenderer::drawFirstPage(QTextDocument& document, QPainter& painter, const QRectF& target)
{
    const QSizeF page = document.pageSize();
    if (page.isEmpty())
        return;
    const qreal scale = std::min(target.width() / page.width(), target.height() / page.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    // The layout breaks lines and rows at the page's end, so clipping at it cuts no line in two.
    document.drawContents(&painter, QRectF(QPointF(0, 0), page));
    painter.restore();
}

} // namespace rtf
