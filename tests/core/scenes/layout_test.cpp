/*
 * Opens eight screens in turn on a started game, a crowded one and a crowded one built with
 * -300'000, and expects each to be readable at 14.
 */
#include "support/playtest.h"

namespace qv::test {
namespace {

using CoreLayout = Playtest;

TEST_F(CoreLayout, EveryScreenHasRoomForTheLargestFigures) {
    for (const SaveRoot& root : {startedGame(), crowdedGame(), crowdedGame(-300'000)}) {
        install(root);
        for (const char* name : {"home", "pickLevel", "pickRole", "rankorder", "turnorder", "event_winner",
                                 "event_gameover", "event_bankrupt"}) {
            enter(name);
            expectReadable(14);
        }
    }
}

}  // namespace
}  // namespace qv::test
