/*
 * Checks a single booth tile and the board that lays tiles out. The tile tests drive a TBooth
 * through SetState and the setters for the caller's texts, then read its labels, its button's
 * accessible name and what it told a CountingHost. The board tests add tiles to a TBoothsContainer
 * and check positions, lookup and keyboard focus. Each test builds its own tiles, so no state
 * passes from one test to the next.
 */
#include "booths/booth.h"
#include "booths/boothHost.h"
#include "booths/boothStatePictures.h"
#include "booths/boothsContainer.h"
#include "support/FailureOf.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Counts what a tile tells its window.
class CountingHost : public TBoothHost
{
public:
    void BoothClick(TBooth&) override { ++clicks; }
    // Adds up the signed changes instead of storing a total, so a tile that reports an end without
    // a start shows as -1.
    void ActiveBoothsChange(int ADelta) override { count += ADelta; }
    int clicks = 0;
    int count = 0;
};

struct StateStep
{
    // A plain int, not a TBoothState, so that a step can also feed in numbers that are no state,
    // such as 99 or -1.
    int state;
    const char* label;
    // The host's running total after this step, not the change the step makes.
    int count;
};

struct StateCase
{
    const char* name;
    QList<StateStep> steps;
};

} // namespace

TEST(BoothTile, StateTableMovesTheCountOnlyBetweenFreeAndInUse)
{
    // Free to In use adds 1 and In use to Free takes 1 away; a call in between leaves the total
    // alone, so "through a call" runs 0, 1, 1, 1, 0. A tile starts as Unknown, and going from
    // there to In use reports nothing. The later change to Free still reports -1, hence the total
    // of -1 in the fifth case.
    const StateCase cases[] = {
        {"start and stop", {{0, "Free", 0}, {1, "In use", 1}, {0, "Free", 0}}},
        {"through a call", {{0, "Free", 0}, {1, "In use", 1}, {2, "In call", 1}, {1, "In use", 1}, {0, "Free", 0}}},
        {"a call straight from free and back", {{0, "Free", 0}, {2, "In call", 0}, {0, "Free", 0}}},
        {"disabled and back", {{0, "Free", 0}, {3, "Disabled", 0}, {0, "Free", 0}}},
        {"not yet known to in use", {{1, "In use", 0}, {0, "Free", -1}}},
        {"unknown states change nothing", {{0, "Free", 0}, {7, "Free", 0}, {99, "Free", 0}, {-1, "Free", 0}}},
    };
    const QList<QPixmap> pictures = BoothStatePictures();
    for (const StateCase& c : cases) {
        // Declared before the tile, so it is destroyed after the tile that holds its pointer. A
        // new pair for each case starts again at Unknown with a total of 0.
        CountingHost host;
        TBooth booth(nullptr, pictures, &host);
        booth.SetBoothNum("booth01");
        for (const StateStep& step : c.steps) {
            // The numbers a poll reports, as the board hands them on.
            if (const std::optional<TBoothState> state = PolledBoothState(step.state))
                booth.SetState(*state);
            // Checked even when PolledBoothState gave no state and SetState was skipped: the label
            // and the total of the step before must then still stand.
            EXPECT_EQ(booth.lbState->text(), step.label) << c.name << ", state " << step.state;
            EXPECT_EQ(host.count, step.count) << c.name << ", state " << step.state;
            EXPECT_EQ(booth.btnBooth->accessibleName(), QStringLiteral("booth01: ") + step.label) << c.name;
        }
    }
}

TEST(BoothTile, LabelsFollowTheState)
{
    TBooth booth(nullptr, BoothStatePictures());
    EXPECT_EQ(booth.State(), TBoothState::Unknown);
    EXPECT_EQ(booth.lbState->text(), "State:");
    EXPECT_EQ(booth.lbStarted->text(), "Started:");
    booth.SetIndex(12);
    EXPECT_EQ(booth.lbIndex->text(), "#12");

    // Set before the state changes, because the started label is read right after SetState. The
    // check asks just for some text, so it does not depend on how the date is written.
    booth.BoothItem->StartDate = QDateTime(QDate(2024, 3, 5), QTime(14, 30));
    booth.SetState(TBoothState::InUse);
    EXPECT_FALSE(booth.lbStarted->text().isEmpty());
    booth.SetNumber("4930123");
    booth.SetCountry("Germany");
    // 75 seconds are 1 minute and 15 seconds. The check looks for "01:15" inside the text, which
    // leaves room for hours or a caption before it.
    booth.SetSessionTime(75);
    booth.SetState(TBoothState::InCall);
    EXPECT_EQ(booth.lbNumber->text(), "4930123") << "the caller's texts stay for a call";
    EXPECT_EQ(booth.lbCountry->text(), "Germany");
    EXPECT_TRUE(booth.lbSessionTime->text().contains("01:15")) << booth.lbSessionTime->text().toStdString();

    // Back to In use means the call is over, so its number and time go. The start belongs to the
    // rental and is cleared with Free.
    booth.SetState(TBoothState::InUse);
    EXPECT_TRUE(booth.lbNumber->text().isEmpty());
    EXPECT_TRUE(booth.lbSessionTime->text().isEmpty());
    booth.SetState(TBoothState::Free);
    EXPECT_TRUE(booth.lbStarted->text().isEmpty());
    EXPECT_FALSE(booth.BoothItem->StartDate.isValid()) << "a free booth has no start";
}

TEST(BoothTile, SameStateChangesNothingUntilUnknownIsReported)
{
    TBooth booth(nullptr, BoothStatePictures());
    booth.SetState(TBoothState::InCall);
    booth.SetNumber("111");
    booth.SetState(TBoothState::InCall);
    EXPECT_EQ(booth.lbNumber->text(), "111");
    // A text SetState would not write itself: if setting the same state wrote the labels again,
    // "touched" would turn into "In call".
    booth.lbState->setText("touched");
    booth.SetState(TBoothState::InCall);
    EXPECT_EQ(booth.lbState->text(), "touched") << "setting the state it has changes no label";

    // Unknown replaces the remembered state without touching the labels. The next In call
    // therefore counts as a change and writes them again.
    booth.SetState(TBoothState::Unknown);
    EXPECT_EQ(booth.State(), TBoothState::Unknown);
    EXPECT_EQ(booth.lbState->text(), "touched") << "state 10 changes nothing visible";
    booth.SetState(TBoothState::InCall);
    EXPECT_EQ(booth.lbState->text(), "In call") << "after 10 the same state applies in full";
}

TEST(BoothTile, DisabledTileTakesNoClicksUntilAPollFreesIt)
{
    CountingHost host;
    TBooth booth(nullptr, BoothStatePictures(), &host);
    booth.btnBooth->click();
    EXPECT_EQ(host.clicks, 0) << "a tile not yet known ignores clicks";
    booth.SetState(TBoothState::Disabled);
    EXPECT_FALSE(booth.btnBooth->isEnabled());
    // click() on a disabled button does nothing in Qt, so the host must hear nothing.
    booth.btnBooth->click();
    EXPECT_EQ(host.clicks, 0);
    booth.SetState(TBoothState::Free);
    booth.btnBooth->click();
    EXPECT_EQ(host.clicks, 1);
}

TEST(BoothTile, StatePicturesAreFourDistinctPictures)
{
    const QList<QPixmap> pictures = BoothStatePictures();
    // ASSERT ends the test on a wrong size, since the loops below index up to 3.
    ASSERT_EQ(pictures.size(), 4);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(pictures[i].toImage(), pictures[j].toImage()) << i << " and " << j;
}

TEST(BoothsBoard, RowsFollowTheWidth)
{
    // A cell is 315 wide, so the second tile fits from 630 on and 629 still gives one. 1259 is one
    // short of four cells. At 300 not even one cell fits, yet a row holds one tile.
    const struct
    {
        int width;
        int perRow;
    } cases[] = {{300, 1}, {629, 1}, {630, 2}, {700, 2}, {945, 3}, {1259, 3}};
    for (const auto& c : cases)
        for (const bool together : {false, true}) {   // one by one on a shown board, or all at once
            TBoothsContainer board(nullptr, BoothStatePictures());
            board.resize(c.width, 400);
            board.show();
            {
                // Lives until the inner block closes, so the adding has ended before positions and
                // sizes are read.
                std::optional<TBoothsContainer::TAdding> adding;
                if (together)
                    adding.emplace(board);
                for (int i = 0; i < 7; ++i)
                    board.AddBooth();
            }
            EXPECT_EQ(TBoothsContainer::BoothsPerRow(c.width), c.perRow) << c.width;
            for (int i = 0; i < 7; ++i) {
                // Each cell is 315 by 205: a 310 by 200 tile after a gap of 5. With two a row,
                // tile 4 is in column 0 of row 2, at (5, 415).
                const QPoint at = board.Booths(i)->pos();
                EXPECT_EQ(at, QPoint((i % c.perRow) * 315 + 5, (i / c.perRow) * 205 + 5)) << "width " << c.width << ", tile " << i;
                EXPECT_EQ(board.Booths(i)->size(), QSize(310, 200));
                EXPECT_TRUE(board.Booths(i)->isVisible()) << "width " << c.width << ", tile " << i;
            }
            // Rounds up so that a last row that is not full counts: 7 tiles at two a row give (7 +
            // 1) / 2 = 4 rows and a height of 825, including the gap below.
            const int rows = (7 + c.perRow - 1) / c.perRow;
            EXPECT_EQ(board.widget()->size(), QSize(std::min(7, c.perRow) * 315 + 5, rows * 205 + 5)) << c.width;
        }
}

TEST(BoothsBoard, WideningReflowsAtOnce)
{
    TBoothsContainer board(nullptr, BoothStatePictures());
    board.resize(300, 400);
    // Qt delivers a resize at once to a visible widget but holds it back for a hidden one, so the
    // check right after widening needs a shown board.
    board.show();
    board.AddBooth();
    TBooth* second = board.AddBooth();
    EXPECT_EQ(second->pos(), QPoint(5, 210));
    board.resize(700, 400);
    EXPECT_EQ(second->pos(), QPoint(320, 5));
}

TEST(BoothsBoard, FindsTilesByPositionAndBoothId)
{
    TBoothsContainer board(nullptr, BoothStatePictures());
    TBooth* first = board.AddBooth();
    TBooth* second = board.AddBooth();
    TBooth* third = board.AddBooth();
    first->BoothItem->ID = 101;
    second->BoothItem->ID = 102;
    third->BoothItem->ID = 102;
    EXPECT_EQ(board.Count(), 3);
    // BoothIndex counts from 1 while Booths() counts from 0: this tile is Booths(2).
    EXPECT_EQ(third->BoothIndex(), 3);
    EXPECT_EQ(board.Booths(0), first);
    EXPECT_EQ(FailureOf([&] { board.Booths(3); }), "Index out of bounds");
    EXPECT_EQ(FailureOf([&] { board.Booths(-1); }), "Index out of bounds");
    EXPECT_EQ(board.BoothById(101), first);
    EXPECT_EQ(board.BoothById(102), third) << "the last match wins";
    // An unknown ID gives null, where a bad position throws, so a caller has to test the result.
    EXPECT_EQ(board.BoothById(999), nullptr);
}

TEST(BoothTile, ItsNameSaysTheCallItShowsAndFollowsTheRunningTime)
{
    TBooth booth(nullptr, BoothStatePictures());
    booth.SetBoothNum("booth01");
    booth.SetState(TBoothState::InUse);
    booth.SetNumber("0044207946");
    // 192 seconds are 3 minutes and 12 seconds, read out as 00:03:12. The next SetSessionTime must
    // renew the name without a change of state.
    booth.SetSessionTime(192);
    booth.SetState(TBoothState::InCall);
    EXPECT_EQ(booth.btnBooth->accessibleName(), "booth01: In call, 0044207946, 00:03:12");
    booth.SetSessionTime(193);
    EXPECT_EQ(booth.btnBooth->accessibleName(), "booth01: In call, 0044207946, 00:03:13");
    booth.SetState(TBoothState::InUse);
    EXPECT_EQ(booth.btnBooth->accessibleName(), "booth01: In use");
}

TEST(BoothsBoard, ArrowsMoveBetweenTilesAsTheyStandAndEnterOrSpaceClicks)
{
    CountingHost host;
    TBoothsContainer board(nullptr, BoothStatePictures(), &host);
    // Set to Free because a tile not yet known ignores clicks.
    for (int i = 0; i < 5; ++i)
        board.AddBooth()->SetState(TBoothState::Free);
    board.resize(2 * TBoothsContainer::CellWidth + 40, 400);   // two tiles a row
    board.show();
    // focusWidget() gives the child that last got setFocus, even when the window is not the active
    // one. With no tile focused the result is -1, which Booths() refuses with an exception.
    auto focused = [&] {
        for (int i = 0; i < board.Count(); ++i)
            if (board.focusWidget() == board.Booths(i)->btnBooth)
                return i;
        return -1;
    };
    board.Booths(0)->btnBooth->setFocus();
    // The five tiles stand as 0 1, 2 3 and 4. A move with no tile in its direction keeps the
    // focus: Down and Right at 4, Left at 0. Nothing wraps to another row.
    const std::pair<Qt::Key, int> moves[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 3}, {Qt::Key_Left, 2}, {Qt::Key_Down, 4},
                                             {Qt::Key_Down, 4}, {Qt::Key_Right, 4}, {Qt::Key_Up, 2}, {Qt::Key_Up, 0},
                                             {Qt::Key_Left, 0}};
    for (const auto& [key, expected] : moves) {
        QTest::keyClick(board.Booths(focused())->btnBooth, key);
        EXPECT_EQ(focused(), expected) << "after key " << key;
    }
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(board.Booths(0)->btnBooth, key);
    EXPECT_EQ(host.clicks, 3) << "Enter, the keypad's Enter and Space each start or stop the booth";
    EXPECT_EQ(board.accessibleName(), "Booths");
}
