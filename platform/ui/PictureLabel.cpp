/*
 * Makes a square label from a theme icon; the parent owns it, or the caller when parent is null.
 */
#include "platform/ui/PictureLabel.h"

#include "platform/ui/LargeButtonsToolBar.h"

#include <QLabel>

namespace ui {

QLabel* pictureLabel(QWidget* parent, const QString& themeName, int fallback, int size)
{
    auto* picture = new QLabel(parent);
    picture->setPixmap(themeIcon(themeName, fallback).pixmap(size, size));
    picture->setFixedSize(size, size);
    return picture;
}

} // namespace ui
