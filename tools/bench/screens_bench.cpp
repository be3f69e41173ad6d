#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "support/games.h"
#include "support/scripted_player.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// A game at 960 x 640 on the software renderer, taken up at the town map.
struct RunningGame {
    explicit RunningGame(const SaveRoot& myData) {
        harness.quarvelia.myData = myData;
        harness.quarvelia.myApp.saveAll();
        harness.wait(700ms);
        press("PLAY GAME");
        press("slot1");
    }

    void press(const char* control) {
        if (!harness.tryPress(control)) throw std::runtime_error(std::string("no control ") + control);
        harness.wait(700ms);
    }

    void enter(const std::string& scene, const Params& params = {}) {
        harness.gotoScene(scene, params);
        harness.wait(20ms);
    }

    void draw() { harness.screen.render(harness.stage); }

    // A frame as the window has it: the clock moves on, and what changed is drawn.
    void frame(benchmark::State& state) {
        harness.wait(16ms);
        draw();
        const engine::sdl::FrameReport& report = harness.screen.lastFrame();
        drawn += report.pixelsDrawn / report.area;
        state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    }

    // Frames of what `begin` sets going, begun again after each `frames` of them. Only the frames are timed.
    void again(benchmark::State& state, int frames, const std::function<bool()>& begin) {
        int count = 0;
        for (auto _ : state) {
            if (count++ % frames == 0) {
                state.PauseTiming();
                if (!begin()) return state.SkipWithError("it does not begin");
                draw();
                state.ResumeTiming();
            }
            frame(state);
        }
    }

    test::TempFolder folder{"/dev/shm"};
    SeededDice dice{1};
    drive::Harness harness{{.dataDir = folder.path()}, dice};
    double drawn = 0;  // in frames' areas, over all frames so far
};

// The moving screens report the time of a frame, and in `drawn` the pixels drawn in it against the frame's area.
void drawTownMap(benchmark::State& state) {
    RunningGame game(test::crowdedGame());
    game.harness.wait(25s);  // until the snow is at its thickest
    game.draw();
    for (auto _ : state) game.frame(state);
}

// A screen with particles, for two seconds from when they are at their thickest, over and over.
void drawParticles(benchmark::State& state, const char* scene, int card, engine::Duration thickest) {
    RunningGame game(test::crowdedGame());
    game.press("wholesalerTouch");
    game.again(state, 120, [&] {
        game.enter(scene, {{{"event", card}}});
        game.harness.wait(thickest);
        return true;
    });
}

// The slide that the first screen's arrow starts, over and over.
void drawSlide(benchmark::State& state, const char* from) {
    RunningGame game(test::crowdedGame());
    game.press("wholesalerTouch");
    game.again(state, 36, [&] {
        // Where the slide led to the town map, it is left first, as the screens lie under it.
        game.harness.wait(700ms);
        if (game.harness.tryPress("wholesalerTouch")) game.harness.wait(700ms);
        game.enter(from);
        game.draw();
        return game.harness.tryPress("done");
    });
}

// From the request until the screen has been drawn once, the removal of the one before it included.
void buildScreen(benchmark::State& state, const char* scene) {
    RunningGame game(test::crowdedGame());
    game.press("wholesalerTouch");
    const Params params{{{"event", std::string_view(scene) == "event_0" ? 80 : 7}, {"op", 2}}};
    for (auto _ : state) {
        game.enter(scene, params);
        game.harness.screen.redrawAll();
        game.draw();
    }
    if (!game.harness.errors.empty()) state.SkipWithError(game.harness.errors.front().c_str());
}

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / (1 << 20);
}

// Run it alone: the memory is the whole process's.
void memoryOverALongGame(benchmark::State& state) {
    SaveRoot myData = test::startedGame();
    myData.g.WP = 1e12;
    RunningGame game(myData);
    test::ScriptedPlayer player(game.harness);
    for (auto _ : state) {
        for (int week : {100, 400}) {
            while (game.harness.quarvelia.myData.g.GT < week) {
                player.step();
                game.draw();
                game.harness.effects.clear();
            }
            state.counters["MB in week " + std::to_string(week)] = residentMegabytes();
        }
    }
}

BENCHMARK(drawTownMap)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawParticles, tornado, "event_1", 32, 4s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawParticles, frost, "event_1", 35, 4s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawParticles, fire, "event_1", 36, 4s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawParticles, coins, "event_1", 2, 900ms)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawParticles, fireworks, "event_gameover", 0, 1030ms)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawSlide, rankorder, "rankorder")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawSlide, salesresult_2, "salesresult_2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawSlide, salesresult_3, "salesresult_3")->Unit(benchmark::kMillisecond);
BENCHMARK(memoryOverALongGame)->Iterations(1)->Unit(benchmark::kSecond);

[[maybe_unused]] const bool kScreensRegistered = [] {
    for (const char* scene : {"home",          "newOrContinue",  "pickLevel",
                              "pickRole",      "rankorder",      "turnorder",
                              "event_winner",  "event_gameover", "event_bankrupt",
                              "wholesaler",    "myStore",        "accounting",
                              "salesresult_1", "salesresult_2",  "salesresult_3",
                              "event_0",       "event_1",        "event_op",
                              "event_tax",     "event_auction",  "construction_result",
                              "bank",          "building",       "insurance",
                              "labor",         "marketing",      "tips",
                              "acOption",      "myStats",        "helmo",
                              "helmox",        "moregames",      "rateme"}) {
        benchmark::RegisterBenchmark((std::string("buildScreen/") + scene).c_str(), buildScreen, scene)
            ->Iterations(200)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace qv
