#include "platform/rtf/PageRenderer.h"

#include "platform/rtf/LayoutUnits.h"

#include <QPainter>
#include <QTextDocument>

namespace rtf {

int PageRenderer::layOut(QTextDocument& document, QSizeF printableMillimetres)
{
    useLayoutUnits(document);
    document.setPageSize(QSizeF(millimetresToLayout(printableMillimetres.width()), millimetresToLayout(printableMillimetres.height())));
    return document.pageCount();
}

void PageRenderer::drawPage(QTextDocument& document, int index, QPainter& painter, const QRectF& target)
{
    const QSizeF page = document.pageSize();
    if (page.isEmpty())
        return;
    const qreal scale = std::min(target.width() / page.width(), target.height() / page.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    // The layout stacks the pages one under the other and breaks lines and rows at each
    // page's end, so clipping at it cuts no line in two.
    painter.translate(0, -index * page.height());
    document.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
    painter.restore();
}

} // namespace rtf
