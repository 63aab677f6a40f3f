#pragma once

#include <QList>
#include <QPixmap>
#include <QScrollArea>

#include "service/BoothsStatesList.h"

class TBooth;
class TBoothHost;

// The scrolling board of the booths window: makes the tiles, keeps them in board order,
// finds them by position or booth id, and lays them out in rows that follow its width.
class TBoothsContainer : public QScrollArea
{
public:
    static constexpr int CellWidth = 315;
    static constexpr int CellHeight = 205;
    static constexpr int Margin = 5;

    TBoothsContainer(QWidget* AOwner, const QList<QPixmap>& APictures, TBoothHost* AHost = nullptr);

    // Many tiles added at once: the board is out of sight meanwhile, as each widget that
    // joins a shown window is painted and has Qt search the window's widgets to paint,
    // which would make adding thousands of tiles grow with their square.
    class TAdding
    {
    public:
        explicit TAdding(TBoothsContainer& ABoard);
        ~TAdding();
        TAdding(const TAdding&) = delete;
        TAdding& operator=(const TAdding&) = delete;

    private:
        QWidget* FBoard;
        bool FWasShown;
    };

    TBooth* AddBooth();
    TBooth* Booths(int AIndex) const;   // throws "Index out of bounds"
    TBooth* BoothById(int AID) const;   // nullptr when no tile has that booth
    int Count() const { return FBooths.size(); }
    void Clear();
    // Puts a poll's states onto the tiles; entries of booths without a tile are ignored.
    void ShowStates(const TBoothsStatesList& AStates);

    // Tiles a row holds at a width: as many as fit, at least one.
    static int BoothsPerRow(int AWidth);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    // The arrow keys move between the tiles as they stand in rows; Enter starts or stops.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void ArrangeBooths();
    void PlaceBooth(int AIndex, int APerRow);
    void ResizeBoard(int APerRow);
    bool MoveFocus(int AFrom, int AKey);

    QList<QPixmap> FPictures;
    TBoothHost* FHost;
    QWidget* FBoard;
    QList<TBooth*> FBooths;
    int FPerRow = 0;   // the tiles a row held when they were placed
};
