/*
 * Shows a message strip that takes up room in its window only while there is trouble. The label
 * and the tool tip are the only storage: showTrouble() overwrites both, clear() empties them, and
 * the getters read them back.
 */
#include "platform/ui/TroubleStrip.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ui {

TroubleStrip::TroubleStrip(QWidget* parent) : QFrame(parent), lbText(new QLabel(this))
{
    setObjectName(QStringLiteral("TroubleStrip"));
    // A child widget does not paint its palette's Window colour by itself; without this the yellow
    // would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xff, 0xf1, 0xb8));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    lbText->setWordWrap(true);
    lbText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(lbText, 1);
    hide();
}

void TroubleStrip::showTrouble(const QString& text, const QString& details)
{
    lbText->setText(text);
    setToolTip(details);
    // The tool tip needs a mouse, so the details also go to assistive tools.
    setAccessibleDescription(details);
    show();
}

void TroubleStrip::clear()
{
    lbText->clear();
    setToolTip(QString());
    setAccessibleDescription(QString());
    hide();
}

QString TroubleStrip::text() const
{
    return lbText->text();
}

QString TroubleStrip::details() const
{
    return toolTip();
}

} // namespace ui
