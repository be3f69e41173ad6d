// The road from the turn order of a new week to its reports.
#pragma once

#include "core/state/game.h"

namespace qv {

// Keeps last week's advertising for the reports, before the stores that play early book this week's.
void rememberAdvertising(Stores& p);

// Decides last week's auction or may open a new one, and plays the computer stores placed before the player.
void startWeek(Game& game);

// The screens that a week can start with, in their order.
enum class WeekStartStop { TurnOrder, AuctionResult, ConstructionResult, News, Reports };

// The next of them that has something to show this week.
WeekStartStop nextWeekStartStop(const Game& game, WeekStartStop after);

// The number of the card that announces a game-wide event. The list of cards asserts that it agrees.
constexpr int newsCardOf(WorldEvent event) { return 75 + code(event); }

}  // namespace qv
