#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

class QLabel;
class QWidget;

// A line of a booth tile, made into a QLabel only when it is given a text to show. A free
// booth shows 3 of its 10 lines; making all of them for each of thousands of tiles was most
// of a board's opening. It is used through -> with the few QLabel calls the tile needs, as
// the label it stands for.
class TTileLabel
{
public:
    TTileLabel(QWidget* AOwner, int ALeft, int ATop, int AWidth, int APointSize, bool ABold);
    TTileLabel(const TTileLabel&) = delete;
    TTileLabel& operator=(const TTileLabel&) = delete;

    TTileLabel* operator->() { return this; }
    const TTileLabel* operator->() const { return this; }

    QString text() const { return FText; }
    void setText(const QString& AText);
    QString toolTip() const { return FToolTip; }
    void setToolTip(const QString& AToolTip);
    bool isHidden() const { return !FVisible; }
    void setVisible(bool AVisible);
    void hide() { setVisible(false); }
    void setAlignment(Qt::Alignment AAlignment);
    QFont font() const { return FFont; }
    void setFont(const QFont& AFont);
    int width() const { return FWidth; }
    // The point size of the tile's own font for the line, the one a fitted text starts from.
    int pointSize() const { return FPointSize; }
    void setTextColor(const QColor& AColor);

    // A text shown until the line is given one, made into a label only if the tile is shown
    // first: the board gives its tiles their texts before it shows them, and making labels
    // under a board on screen costs a pass over every widget waiting to be painted.
    void setCaption(const QString& ACaption);
    void TileShown();

private:
    void Make();

    QWidget* FOwner;
    QLabel* FLabel = nullptr;   // a child of the owner, which deletes it
    int FLeft, FTop, FWidth, FPointSize;
    bool FBold;
    bool FCaption = false;   // FText is the caption, not made yet
    QString FText;
    QString FToolTip;
    bool FVisible = true;
    Qt::Alignment FAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor FTextColor;
    QFont FFont;
};
