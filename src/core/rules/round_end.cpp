/*
 * Judges a closed week against the winning point WP, sums up a finished round, and sets the score
 * and the next target. Both judgements read the leader's cash from place 1 of a ranking.
 */
#include "core/rules/round_end.h"

#include <algorithm>

#include "core/state/money.h"

namespace qv {

Verdict judgeWeek(const Game& game, const startturn::Ranking& ranking) {
    // Comes first, so a bankrupt player loses even when a store has reached the winning point.
    if (game.player.isBankrupt()) return Verdict::Bankrupt;
    return game.p[ranking[1]].CN >= game.g.WP ? Verdict::RoundOver : Verdict::PlayOn;
}

RoundResult roundResult(const Game& game) {
    const startturn::Ranking ranking = startturn::getRanking(game);
    const Money best = game.p[ranking[1]].CN;
    return {
        .ranking = ranking,
        .winners = static_cast<int>(std::ranges::count(game.p, best, &storeRecord::CN)),
        .wongame = game.player.CN == best,
        .finalRound = best >= game.g.WP && game.g.WP >= kFinalWinningPoint,
    };
}

bool recordWin(Game& game) {
    // Cash per week played: 10,000,000 after 40 weeks scores 250,000. An equal score is no new
    // record.
    const Money score = roundHalfUp(game.player.CN / game.g.GT);
    Money& best = game.myData.HS[code(game.g.LV)];
    if (best >= score) return false;
    best = score;
    return true;
}

Money nextWinningPoint(Money current) {
    if (current < 10'000'000) return 10'000'000;
    if (current < 25'000'000) return 25'000'000;
    if (current < 100'000'000) return current + 25'000'000;
    if (current < 500'000'000) return current + 50'000'000;
    return current + 100'000'000;
}

bool ratingIsDue(const SaveRoot& myData) {
    const bool mayAsk = myData.RA >= 0 && myData.RA < 2;
    // Both amounts are steps of nextWinningPoint, which leads from 50,000,000 to 75,000,000 and
    // from 200,000,000 to 250,000,000.
    return mayAsk && (myData.g.WP == 75'000'000 || myData.g.WP == 250'000'000);
}

}  // namespace qv
