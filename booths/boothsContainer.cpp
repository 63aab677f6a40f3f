#include "booths/boothsContainer.h"

#include "booths/booth.h"
#include "booths/boothHost.h"
#include "shop/destination.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QToolButton>
#include <QResizeEvent>
#include <algorithm>
#include <stdexcept>

TBoothsContainer::TBoothsContainer(QWidget* AOwner, const QList<QPixmap>& APictures, TBoothHost* AHost)
    : QScrollArea(AOwner), FPictures(APictures), FHost(AHost), FBoard(new QWidget)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The board keeps the size ArrangeBooths gives it; the scroll area would otherwise stretch it
    // to its own viewport.
    setWidgetResizable(false);
    FBoard->setAutoFillBackground(true);
    QPalette white = FBoard->palette();
    white.setColor(QPalette::Window, Qt::white);
    FBoard->setPalette(white);
    setPalette(white);
    setWidget(FBoard);
    setAccessibleName(QCoreApplication::translate("TfBooths", "Booths"));
}

TBooth* TBoothsContainer::AddBooth()
{
    auto* booth = new TBooth(FBoard, FPictures, FHost);
    FBooths.append(booth);
    booth->SetIndex(Count());
    booth->btnBooth->installEventFilter(this);
    // Only the new tile takes its place, before it is shown: the others keep theirs, so a
    // board of thousands opens in a time that grows with its tiles, not with their square.
    if (BoothsPerRow(width()) != FPerRow) {
        ArrangeBooths();
    } else {
        PlaceBooth(Count() - 1, FPerRow);
        ResizeBoard(FPerRow);
    }
    booth->show();
    return booth;
}

TBooth* TBoothsContainer::Booths(int AIndex) const
{
    if (AIndex < 0 || AIndex >= Count())
        throw std::out_of_range("Index out of bounds");
    return FBooths.at(AIndex);
}

TBooth* TBoothsContainer::BoothById(int AID) const
{
    TBooth* found = nullptr;
    for (TBooth* booth : FBooths)
        if (booth->BoothItem->ID == AID)
            found = booth;
    return found;
}

TBoothsContainer::TAdding::TAdding(TBoothsContainer& ABoard)
    : FBoard(ABoard.FBoard), FWasShown(!FBoard->isHidden())
{
    FBoard->hide();
}

TBoothsContainer::TAdding::~TAdding()
{
    if (FWasShown)
        FBoard->show();
}

void TBoothsContainer::Clear()
{
    FBooths.clear();
}

void TBoothsContainer::ShowStates(const TBoothsStatesList& AStates)
{
    // One pass over the tiles instead of a search per entry; the last tile of an id wins,
    // as in BoothById.
    QHash<int, TBooth*> byId;
    byId.reserve(Count());
    for (TBooth* booth : FBooths)
        byId.insert(booth->BoothItem->ID, booth);
    for (int i = 0; i < AStates.Count(); ++i) {
        const TBoothStateItem& entry = *AStates.Items(i);
        TBooth* booth = byId.value(entry.ID);
        if (!booth)
            continue;
        const std::optional<TBoothState> state = PolledBoothState(entry.State);
        // The texts of a call go first, so a tile that stays in a call shows the new time.
        // A call is looked up once, as it starts: a tile that was in no call, or one that
        // dials another number since the last poll.
        const bool starts = state == TBoothState::InCall
                            && (booth->State() != TBoothState::InCall || booth->Number() != entry.CalledStation);
        TDestination destination;
        if (starts) {
            destination = DestinationOf(entry.CalledStation);
            booth->SetNumber(entry.CalledStation);
            // The service's route names the destination where the plans know nothing.
            const QString text = destination.Text();
            booth->SetCountry(text.isEmpty() ? entry.RouteName : text);
            booth->SetCallFlag(destination.FlagText());
        }
        if (state == TBoothState::InCall)
            booth->SetSessionTime(entry.SessionTime);
        if (state)
            booth->SetState(*state);
        if (FHost)
            FHost->BoothPolled(*booth, entry);
        if (starts && FHost)
            FHost->CallStarted(*booth, destination);
    }
}

int TBoothsContainer::BoothsPerRow(int AWidth)
{
    // A width of 700 gives 700 / 315 = 2 tiles; a width of 200 gives 0, which is raised to 1 so
    // that the callers can divide by it.
    return std::max(1, AWidth / CellWidth);
}

void TBoothsContainer::resizeEvent(QResizeEvent* AEvent)
{
    QScrollArea::resizeEvent(AEvent);
    // The tiles move only when a row holds another number of them.
    if (BoothsPerRow(width()) != FPerRow)
        ArrangeBooths();
}

bool TBoothsContainer::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() != QEvent::KeyPress)
        return QScrollArea::eventFilter(AWatched, AEvent);
    const int key = static_cast<QKeyEvent*>(AEvent)->key();
    int index = -1;
    for (int i = 0; i < Count() && index < 0; ++i)
        if (FBooths.at(i)->btnBooth == AWatched)
            index = i;
    if (index < 0)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FBooths.at(index)->btnBooth->click();
        // The key is consumed here, so the button does not handle the same press again.
        return true;
    }
    return MoveFocus(index, key);
}

bool TBoothsContainer::MoveFocus(int AFrom, int AKey)
{
    // The same width as in ArrangeBooths, so Up and Down match the rows on screen: with 3 per row,
    // Down from tile 4 goes to 7 and Up goes to 1.
    const int perRow = BoothsPerRow(width());
    int to = AFrom;
    switch (AKey) {
    case Qt::Key_Left: to = AFrom - 1; break;
    case Qt::Key_Right: to = AFrom + 1; break;
    case Qt::Key_Up: to = AFrom - perRow; break;
    case Qt::Key_Down: to = AFrom + perRow; break;
    default: return false;
    }
    if (to >= 0 && to < Count()) {
        FBooths.at(to)->btnBooth->setFocus(Qt::OtherFocusReason);
        ensureWidgetVisible(FBooths.at(to));
    }
    return true;   // at the board's edge the focus stays where it is
}

void TBoothsContainer::ArrangeBooths()
{
    FPerRow = BoothsPerRow(width());
    for (int i = 0; i < Count(); ++i)
        PlaceBooth(i, FPerRow);
    ResizeBoard(FPerRow);
}

void TBoothsContainer::PlaceBooth(int AIndex, int APerRow)
{
    FBooths.at(AIndex)->move((AIndex % APerRow) * CellWidth + Margin, (AIndex / APerRow) * CellHeight + Margin);
}

void TBoothsContainer::ResizeBoard(int APerRow)
{
    if (Count() == 0) {
        FBoard->resize(0, 0);
        return;
    }
    const int columns = std::min(Count(), APerRow);
    const int rows = (Count() + APerRow - 1) / APerRow;
    FBoard->resize((columns - 1) * CellWidth + Margin + CellWidth, (rows - 1) * CellHeight + Margin + CellHeight);
}
