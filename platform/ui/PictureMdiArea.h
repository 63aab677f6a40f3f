#pragma once

#include <QMdiArea>
#include <QPixmap>

namespace ui {

// An MDI area that shows a picture centred behind its child windows.
class PictureMdiArea : public QMdiArea
{
public:
    explicit PictureMdiArea(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
};

} // namespace ui
