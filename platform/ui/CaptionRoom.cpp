/*
 * Watches a header and widens sections that are too narrow for their captions. fit() does the
 * measuring; it runs when the number of sections changes, when the header is shown and when its
 * font changes.
 */
#include "platform/ui/CaptionRoom.h"

#include <QEvent>
#include <QHeaderView>

namespace ui {

CaptionRoom::CaptionRoom(QHeaderView* header) : QObject(header), header(header)
{
    header->installEventFilter(this);
    connect(header, &QHeaderView::sectionCountChanged, this, &CaptionRoom::fit);
}

void CaptionRoom::fit()
{
    // A header may have no model yet, and the captions come from the model.
    if (!header->model())
        return;
    const QFontMetrics metrics(header->font());
    // The margins of a section and, where a click sorts, the sort mark beside the caption.
    const int room = header->sectionsClickable() ? 28 : 16;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        // With clickable sections a caption 70 pixels wide needs 98: a section of 80 grows to 98,
        // one of 120 stays as it is.
        const int needed =
            metrics.horizontalAdvance(header->model()->headerData(section, header->orientation()).toString()) + room;
        if (header->sectionSize(section) < needed)
            header->resizeSection(section, needed);
    }
}

bool CaptionRoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header && (event->type() == QEvent::Show || event->type() == QEvent::FontChange))
        fit();
    // The base class returns false, so the header still handles the event itself.
    return QObject::eventFilter(watched, event);
}

}
