#pragma once

#include <QList>
#include <QPixmap>
#include <QScrollArea>

class TBooth;
class TBoothHost;

// The scrolling board of the booths window: makes the tiles, keeps them in board order,
// finds them by position or booth id, and lays them out in rows that follow its width.
class TBoothsContainer : public QScrollArea
{
public:
    static constexpr int CellWidth = 315;
    static constexpr int CellHeight = 185;
    static constexpr int Margin = 5;

    TBoothsContainer(QWidget* AOwner, const QList<QPixmap>& APictures, TBoothHost* AHost = nullptr);

    TBooth* AddBooth();
    TBooth* Booths(int AIndex) const;   // throws "Index out of bounds"
    TBooth* BoothById(int AID) const;   // nullptr when no tile has that booth
    int Count() const { return FBooths.size(); }
    void Clear();

    // Tiles a row holds at a width: as many as fit, at least one.
    static int BoothsPerRow(int AWidth);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void ArrangeBooths();

    QList<QPixmap> FPictures;
    TBoothHost* FHost;
    QWidget* FBoard;
    QList<TBooth*> FBooths;
};
