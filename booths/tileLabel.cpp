#include "booths/tileLabel.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>

namespace {

struct TMeasuredFont
{
    QFont Font;
    int Height;
};

// Every tile uses the same few fonts: each is made and measured once, not per label.
const TMeasuredFont& TileFont(int APointSize, bool ABold)
{
    static QHash<int, TMeasuredFont> fonts;
    const int key = APointSize * 2 + (ABold ? 1 : 0);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        QFont font(QStringLiteral("Verdana"), APointSize, ABold ? QFont::Bold : QFont::Normal);
        font.setStyleHint(QFont::SansSerif);
        found = fonts.insert(key, {font, QFontMetrics(font).height()});
    }
    return *found;
}

} // namespace

TTileLabel::TTileLabel(QWidget* AOwner, int ALeft, int ATop, int AWidth, int APointSize, bool ABold)
    : FOwner(AOwner), FLeft(ALeft), FTop(ATop), FWidth(AWidth), FPointSize(APointSize), FBold(ABold),
      FFont(TileFont(APointSize, ABold).Font)
{
}

void TTileLabel::setFont(const QFont& AFont)
{
    FFont = AFont;
    if (FLabel)
        FLabel->setFont(AFont);
}

void TTileLabel::setText(const QString& AText)
{
    FText = AText;
    FCaption = false;
    if (FLabel)
        FLabel->setText(AText);
    else if (!AText.isEmpty())
        Make();
}

void TTileLabel::setCaption(const QString& ACaption)
{
    if (FLabel) {
        setText(ACaption);
        return;
    }
    FText = ACaption;
    FCaption = true;
}

void TTileLabel::setToolTip(const QString& AToolTip)
{
    FToolTip = AToolTip;
    if (FLabel)
        FLabel->setToolTip(AToolTip);
}

void TTileLabel::setVisible(bool AVisible)
{
    FVisible = AVisible;
    if (FLabel)
        FLabel->setVisible(AVisible);
}

void TTileLabel::setAlignment(Qt::Alignment AAlignment)
{
    FAlignment = AAlignment;
    if (FLabel)
        FLabel->setAlignment(AAlignment);
}

void TTileLabel::setTextColor(const QColor& AColor)
{
    FTextColor = AColor;
    if (FLabel) {
        QPalette colours = FLabel->palette();
        colours.setColor(QPalette::WindowText, AColor);
        FLabel->setPalette(colours);
    }
}

void TTileLabel::TileShown()
{
    if (FCaption && !FLabel)
        Make();
}

void TTileLabel::Make()
{
    const TMeasuredFont& font = TileFont(FPointSize, FBold);
    FLabel = new QLabel(FText, FOwner);
    FLabel->setFont(FFont);
    // A fixed size keeps a text change from asking the tile for a new layout: with a
    // board of hundreds of tiles those requests made a poll crawl.
    FLabel->setFixedSize(FWidth, font.Height + 4);
    FLabel->move(FLeft, FTop);
    FLabel->setAlignment(FAlignment);
    FLabel->setToolTip(FToolTip);
    if (FTextColor.isValid())
        setTextColor(FTextColor);
    // Made under a tile already on screen, it shows only when told to.
    FLabel->setVisible(FVisible);
}
