/*
 * Looks up a product's texts by its number in a constant table, and derives its picture path from
 * the number alone. Each lookup asks `exists` first, because the table itself throws
 * std::out_of_range for a bad index, while callers here are promised an empty text. The results
 * are new strings that the caller owns, and no game record is read or changed, so a lookup gives
 * the same answer in every game.
 */
#include "core/state/product.h"

#include "core/state/records.h"

namespace qv::product {
namespace {

// Plain pointers to string literals, which live as long as the program. That lets the whole table
// be a compile-time constant, with nothing to build at startup and nothing to free.
struct Entry {
    const char* name;
    const char* description;
};

// A row's position is its product number: the first row is product 1 and the last is product 50.
// The same number indexes the per-product records, names the picture and sets the wholesale cost,
// 10 dollars times the number, so moving a row gives its name to another product's price, stock
// and picture. Keep exactly `kProductCount` rows: one too many does not compile, but one too few
// does, and leaves null pointers at the end from which no std::string may be made. The three
// braces open the list, its std::array and the array inside that.
constexpr PerProduct<Entry> kCatalogue{{{
    {"Vuggle Eggs", "A popular breakfast among Quarvelians who can win a staring contest."},
    {"Chew Berries", "These toothy berries chew themselves, saving busy Quarvelians hours at lunch."},
    {"Nostril X", "An extra nostril, for those spring days when two cannot get all the smelling done."},
    {"Ear Combs", "No Quarvelian of good family leaves the house without a neat parting in each ear."},
    {"Root Nectar", "A sweet purple drink, served on tap by a beet that was never asked."},
    {"Body Bells", "Formal wear that has made it impossible to leave a Quarvelian party early."},
    {"Funbrellas", "Open one at any dull occasion and it rains confetti, but only on the inside."},
    {"Thumpers", "The only alarm clock that Quarvelians have never slept through twice."},
    {"Gargle Cups", "Leave one by the sink and it does your morning gargling while you stay in bed."},
    {"Stink Pots", "Quarvelians put one on to simmer when the guests have missed every other hint."},
    {"Crying Sacks", "Tell one your troubles and it sobs all night, which also waters the garden."},
    {"Belly Puffs", "Hand-raised balls of fluff that keep the winter drafts out of the navel."},
    {"Petrified Hogs", "They saw a mouse once, and have made excellent doorstops ever since."},
    {"Cliff Hangers", "Quarvelians dry their laundry on these.  Will the socks survive until next week?"},
    {"Snowballers", "This mitten on a catapult keeps up the feud next door while you are at work."},
    {"Babblets", "Take two of these chatty tablets before a party and never run out of small talk."},
    {"Grass Hair", "The wig of choice for bald Quarvelians who do not mind being mowed on Sundays."},
    {"Eye Clamps", "Three turns of the screw will keep you looking fascinated through any speech."},
    {"Glystals", "Crystals so dazzled by their own brilliance that they must be sold with sunglasses."},
    {"Lama Lotion", "Just insult the bottle and it applies a soothing dose straight to your face."},
    {"Wind Nets", "Used to catch a fresh breeze in the spring and keep it until the hot weather."},
    {"Worm Rope", "The rope that ties its own knots, and unties them when it sees a bird."},
    {"Snow Repellant", "One squirt on the doorstep and the snow remembers an appointment elsewhere."},
    {"Y Widgets", "Every home in Quarvelia has one whirring away, and nobody can tell you why."},
    {"Glow Beetles", "A reading lamp that runs on crumbs and wanders off during the boring chapters."},
    {"Meeches", "Half peach and half leech, this is the packed lunch that sticks with you all day."},
    {"Whiff Cats", "Each cat gives off a scent of fresh flowers, though never in the room you wanted."},
    {"Buffins", "Muffins that work out every morning so that the Quarvelians who eat them need not."},
    {"Float Fish", "The ideal pet for a land where all the ponds keep running off the edge."},
    {"Splat Matts", "Spread one under your floating island and land with a far more cheerful noise."},
    {"Yodel Boxes", "Turn the crank to wish the next mountain good morning, avalanche included."},
    {"Cave Clams", "Roomy shellfish, rented out as holiday homes to bats with a taste for pearls."},
    {"Burniture", "Armchairs that come already on fire, for the coziest ten minutes of the winter."},
    {"Spictures", "Tasteful portraits to give to the neighbors, with a full report every Friday."},
    {"Cloud Coloring", "A single coat turns a gray afternoon pink, but keep out from under the drips."},
    {"Story Birds", "They read the children to sleep, and fly south just before the ending."},
    {"Yard Sharks", "They keep the lawn well plowed and the number of visiting salesmen low."},
    {"Trapper Purses", "Nothing helps you save like a purse that bites whoever reaches for the money."},
    {"Headmills", "A breezy hat for grinding through hard problems, with a little flour left over."},
    {"B Fuel", "One drop takes a tired bee from daisy to hive at twice the speed of buzz."},
    {"Yeti Cones", "The only frozen treat with a warm fur coat, and the only one that licks back."},
    {"Ear Slugs", "Wear a snug, damp pair and you will never hear the neighbors yodel again."},
    {"Blow Boards", "Sailboards that bring their own wind and need a short lie-down after every hill."},
    {"Potion Z", "Potions A to Y had side effects, but nobody has stayed awake to complain of this one."},
    {"Dark Meds", "A spoonful of bottled midnight, prescribed for Quarvelians who are too cheerful."},
    {"Helmo Suits", "A helmet for the whole body, since Quarvelians never know which end will land first."},
    {"Mobsleds", "The quickest way to get an angry crowd downhill before it forgets what it wanted."},
    {"Sky Gems", "Jewels that fall upward, so an engagement ring always comes with an anchor."},
    {"Roboflaps", "Strap-on robot wings that flap for hours and apologize politely on the way down."},
    {"Bloons", "Inflatable gold coins, blamed by leading Quarvelians for the rise in prices."},
}}};

// Both ends count, so 1 and 50 pass while 0, 51 and negative numbers do not. It has to be asked
// before the table is indexed, not after.
bool exists(int j) { return j >= 1 && j <= kProductCount; }

}  // namespace

// Only the chosen branch of the conditional is evaluated, so the table is never touched for a
// number that fails the test.
std::string name(int j) { return exists(j) ? kCatalogue[j].name : ""; }

std::string description(int j) { return exists(j) ? kCatalogue[j].description : ""; }

// The number is written without leading zeros: 7 gives "PNG/prod7.png" and 50 gives
// "PNG/prod50.png". The path is relative, and whether a file stands there is not looked at.
std::string picture(int j) { return exists(j) ? "PNG/prod" + std::to_string(j) + ".png" : ""; }

}  // namespace qv::product
