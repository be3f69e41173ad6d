/*
 * Puts together the one paragraph that the player reads at the end of a round. The result alone
 * decides between the winning and the losing text, and in both the number of winners picks the
 * wording. A final round closes with the end of the game; any other closes with the offer to
 * continue, which the Winner screen answers with its yes and no buttons.
 */
#include "core/scenes/round_message.h"

#include <fmt/core.h>

#include "core/rules/identity.h"
#include "core/state/money.h"

namespace qv {
namespace {

constexpr const char* kOffer = "Do you want to set a new winning point and continue?";

// The owner at `place`, or at the place after it when that one is the player.
std::string rivalAt(const Stores& p, const RoundResult& result, int place) {
    // With the player first, place 1 gives the owner in second place. A place must follow the one
    // asked for, so the last place is no valid argument.
    return startturn::name(p, result.ranking[result.ranking[place] == kPlayer ? place + 1 : place]);
}

std::string victory(const Stores& p, const RoundResult& result, std::optional<Money> highScore) {
    const std::string score = highScore ? "made a new high score of " + commaFormat(*highScore) : "";
    // A sole winner gets the high score inside this phrase. With more winners the next two lines
    // replace the whole phrase, and the score moves to a sentence of its own where one is added.
    std::string who = highScore ? "You " + score + " and" : "You";
    if (result.winners == 2) who = "You and " + rivalAt(p, result, 1);
    // The player is one of the winners, so 4 winners read as "You and 3 other stores".
    if (result.winners > 2) who = fmt::format("You and {} other stores", result.winners - 1);

    if (result.finalRound) {
        const std::string also = highScore && result.winners > 1 ? "You also " + score + ". " : "";
        return fmt::format("Congratulations! {} won the FINAL ROUND. {}The game is now over.", who, also);
    }
    const std::string also = highScore && result.winners == 2 ? "You also " + score + ".  " : "";
    return fmt::format("Congratulations! {} won this round.  {}{}", who, also, kOffer);
}

// "Cass and Doc won", or "You and Zunk lost" where that is shorter.
std::string whoBeatThePlayer(const Stores& p, const RoundResult& result) {
    // Each text has to end in its verb, because defeat goes on with "the FINAL ROUND" or "this
    // round".
    const auto at = [&](int place) { return startturn::name(p, result.ranking[place]); };
    switch (result.winners) {
        case 1: return fmt::format("{} won", at(1));
        case 2: return fmt::format("{} and {} won", at(1), at(2));
        case 3: return fmt::format("{}, {} and {} won", at(1), at(2), at(3));
        // Four winners of six leave places 5 and 6, and one of these is the player, so rivalAt(5)
        // finds the other loser.
        case 4: return fmt::format("You and {} lost", rivalAt(p, result, 5));
        default: return result.finalRound ? "All the other stores won" : "You lost";
    }
}

std::string defeat(const Stores& p, const RoundResult& result) {
    const std::string outcome = whoBeatThePlayer(p, result);
    const bool alone = result.winners == 1;
    if (result.finalRound) {
        return fmt::format("{} the FINAL ROUND.{}The game is now over.  Better luck next time.", outcome,
                           alone ? " " : "  ");
    }
    return fmt::format("{} this round.{}{}", outcome, alone ? "  " : " ", kOffer);
}

}  // namespace

// The high score is read for a win alone; after a loss it has no effect on the text.
std::string roundMessage(const Stores& p, const RoundResult& result, std::optional<Money> highScore) {
    return result.wongame ? victory(p, result, highScore) : defeat(p, result);
}

}  // namespace qv
