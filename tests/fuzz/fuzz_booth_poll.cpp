// A poll's reply (BoothsStates) as any service could send it, through the client's reading,
// onto the board's tiles and their live amounts, and on through a tick of a while later.
#include "FuzzInput.h"

#include "BoothWorld.h"
#include "booths/booth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BoothWorld& world = BoothWorld::Get();
    TBoothsContainer& board = *world.Board;
    for (int i = 0; i < board.Count(); ++i)
        board.Booths(i)->SetState(TBoothState::Free);
    // Tiles in use, as after a start: only they take a poll's times and amounts; every
    // other one is prepaid.
    for (int i = 0; i < board.Count(); i += 2) {
        board.Booths(i)->SetState(TBoothState::InUse);
        board.Booths(i)->Deposit = i % 4 == 0 ? 5.0 : 0.0;
    }
    world.Answer(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), [&](TXMLRPC& client) {
        TBoothsStatesList states;
        client.BoothsStates(states);
        board.ShowStates(states);
    });
    for (int i = 0; i < board.Count(); ++i)
        board.Booths(i)->PolledAt = world.LongAgo;
    world.Tiles->Tick(board);
    return 0;
}
