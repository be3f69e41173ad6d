// The nine disasters, each with the warning that comes at the start of its week.
#include <iterator>

#include "events/rules/dealer.h"

namespace qv {
namespace {

// Builds two cards for each disaster from one table row: a warning that costs nothing and a blow
// that charges the store. Both share the row's picture and effect. disasterCards walks the table
// and turns a row's position into two card ids, so the order of the rows is part of the data. The
// warning is finished when the deck is built, while the blow gets its cost from the row's Damage
// range each time its maker runs.
struct Damage {
    int low;  // dollars for each unit of shelf space
    int high;
};

constexpr Damage kHeavy{250, 500};
constexpr Damage kLight{100, 350};

struct Disaster {
    const char* picture;
    Effect effect;
    Damage damage;
    Wording warning;
    // Needs a slot for the cost, unlike the warning, which is used as it stands.
    Wording blow;
};

// In the order of their cards.
const Disaster kDisasters[] = {
    {"PNG/tornado.png",
     Effect::Rock,
     kHeavy,
     {"Warning", "A tornado is forecast for this week. Residents are advised to write their address on their roof."},
     {"Tornado", "A tornado browses every aisle of your store and buys nothing. The damage is {}."}},
    {"PNG/lightening.png",
     Effect::Rain,
     kHeavy,
     {"Warning", "A big storm is on its way this week. The weatherman gave the forecast from under his desk."},
     {"Storm", "A big storm proves that lightning can strike the same store twice. It does {} of damage."}},
    {"PNG/earthquake.png",
     Effect::None,
     kHeavy,
     {"Warning", "An earthquake is likely this week. Experts advise against soup."},
     {"Earthquake", "An earthquake moves your entire stock, though only to the floor. Repairs cost {}."}},
    {"PNG/freeze.png",
     Effect::Snow,
     kHeavy,
     {"Warning", "Bitter cold is coming this week. The Yetis have been seen buying scarves."},
     {"Freezing", "Extreme cold cracks your pipes, your windows and your smile. The damage comes to {}."}},
    {"PNG/fire.png",
     Effect::Fire,
     kHeavy,
     {"Warning", "An arsonist is at large nearby. Police describe him as warm and outgoing."},
     {"Fire", "Your store holds a fire sale, without the sale. The flames do {} of damage."}},
    {"PNG/spores.png",
     Effect::Spore,
     kLight,
     {"Heads-up!", "Toxic spores are drifting toward Quarvelia. Citizens are asked to breathe out only."},
     {"Toxic Spores", "Toxic spores settle on your store, and the walls grow fur. Shaving them costs {}."}},
    {"PNG/worm.png",
     Effect::None,
     kLight,
     {"Heads-up!", "Blubber Worms are in the sewers again. If your sink sighs, do not answer."},
     {"Blubber Worm", "A Blubber Worm has blocked your drain and looks very comfortable. The damage is {}."}},
    {"PNG/tumor.png",
     Effect::Tumor,
     kLight,
     {"Heads-up!", "Earth tumors are spreading across Quarvelia. Report any hill that was not there yesterday."},
     {"Earth Tumors", "An earth tumor swells up under your store and starts to throb. Having it removed costs {}."}},
    {"PNG/vuggle.png",
     Effect::None,
     kLight,
     {"Heads-up!", "The Vuggle migration is due, droppings and all. Do not look up, least of all in awe."},
     {"Vuggle Turd", "A passing Vuggle lightens its load over your store. Some call it lucky. The damage is {}."}},
};
// Checks only the number of rows. Two rows swapped would still compile and deal the wrong texts
// for their ids.
static_assert(std::size(kDisasters) == card::Vuggle - card::Tornado + 1);

// The lambda keeps a reference to the row, which works because kDisasters lives as long as the
// program. A temporary or local Disaster would leave it dangling.
CardMaker blowOf(const Disaster& disaster) {
    return [&disaster](const Dealer& d) -> eventCard {
        const Money cost = d.perShelf(disaster.damage.low, disaster.damage.high);
        d.loseCash(cost);
        return {disaster.blow.with(dollars(cost)), disaster.picture, Sound::baah, disaster.effect};
    };
}

}  // namespace

Deck disasterCards() {
    Deck deck;
    int offset = 0;
    for (const Disaster& disaster : kDisasters) {
        const eventCard warning{disaster.warning, disaster.picture, Sound::news, disaster.effect};
        // The same offset picks from both runs of ids, which must therefore list the disasters in
        // the same order: the earthquake, in the third row, gets TornadoWarning + 2 and Tornado +
        // 2.
        deck.emplace_back(card::TornadoWarning + offset, plainCard(warning));
        deck.emplace_back(card::Tornado + offset, blowOf(disaster));
        ++offset;
    }
    return deck;
}

}  // namespace qv
