// How a round is won or lost, and what follows.
#pragma once

#include "core/rules/ranking.h"

namespace qv {

inline constexpr Money kFinalWinningPoint = 1'000'000'000;

// What a closed week means for the game.
enum class Verdict { Bankrupt, RoundOver, PlayOn };
Verdict judgeWeek(const Game& game, const startturn::Ranking& ranking);

struct RoundResult {
    startturn::Ranking ranking;
    int winners;   // how many stores share the first place
    bool wongame;  // the player's is one of them
    bool finalRound;
};

RoundResult roundResult(const Game& game);

// Keeps the player's score if it is the best at this level so far, and says whether it was.
bool recordWin(Game& game);

Money nextWinningPoint(Money current);

// Whether a player who has just won and raised the winning point is due to be asked for a rating.
bool ratingIsDue(const SaveRoot& myData);

}  // namespace qv
