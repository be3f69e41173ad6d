#include <benchmark/benchmark.h>

#include <chrono>

#include "support/games.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// Times `close` on a late week in which the player has played first, so that all five computer turns are still to come.
void timeWeekClose(benchmark::State& state, const auto& close) {
    SaveRoot myData = test::lateGame(Level::Expert, static_cast<int>(state.range(0)) - 1);
    SeededDice dice(1);
    Game game(myData, dice);
    test::manageStore(game);
    test::finishWeek(game);
    for (int i : kStores) game.p[i].TOD = i;
    test::beginWeek(game);
    test::manageStore(game);

    const SaveRoot turnEnded = myData;
    for (auto _ : state) {
        myData = turnEnded;
        const auto start = std::chrono::steady_clock::now();
        close(game);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void closeLateWeek(benchmark::State& state) { timeWeekClose(state, closeWeek); }

// Saves to memory, where a sync costs nothing: how long a disk takes over it is not the game's doing.
void closeAndSaveLateWeek(benchmark::State& state) {
    const test::TempFolder folder("/dev/shm");
    loadsave::SaveFiles files(folder.path());
    timeWeekClose(state, [&](Game& game) {
        closeWeek(game);
        if (!files.saveSlot(game.myData) || !files.saveRoot(game.myData)) state.SkipWithError("a save failed");
    });
}

BENCHMARK(closeLateWeek)->ArgName("week")->Arg(50)->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(closeAndSaveLateWeek)->ArgName("week")->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
