#pragma once

#include <QToolButton>

// A booth tile's picture button. It draws its own focus frame, the highlight-coloured frame
// ui::showFocusFrame gives other controls through a style sheet: a style sheet per button
// made a board of thousands of tiles spend a third of its opening styling them.
class TBoothButton : public QToolButton
{
public:
    TBoothButton(QWidget* AOwner, int AFocusFrameWidth);

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    int FFocusFrameWidth;
};
