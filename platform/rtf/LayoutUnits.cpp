/*
 * Gives documents a one-pixel image as paint device, so that its resolution and not a screen's
 * decides their layout.
 */
#include "platform/rtf/LayoutUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextDocument>
#include <cmath>

namespace rtf {

QPaintDevice* layoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // QImage stores whole dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
        const int dotsPerMeter = int(std::lround(layoutDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

void useLayoutUnits(QTextDocument& document)
{
    document.documentLayout()->setPaintDevice(layoutDevice());
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
}

} // namespace rtf
