// What the files of news about rivals share. Screens use rival_news.h.
#pragma once

#include <functional>
#include <string>

#include "events/rules/numbered.h"
#include "events/rules/rival_news.h"
#include "events/rules/struck_store.h"
#include "events/rules/wording.h"

namespace qv {

// Writes up what happens to a computer store. In a text, {name} is the owner, {he}, {his} and {him} turn into the
// owner's pronouns, and {sum} is the amount. Nobody else gets a pronoun, and the owner only where it can mean no other.
struct Reporter : StruckStore {
    using Texts = std::initializer_list<const char*>;

    // A text of a story that can go two ways, and its place among the texts of its way, from 1.
    struct Turn {
        const char* text;
        bool firstWay;
        int place;
    };

    const char* pick(Texts texts) const { return pickVariant(dice, texts); }
    // One draw decides both the way and the text.
    Turn pickTurn(Texts firstWay, Texts secondWay) const;

    bool coinAbove(int face) const { return dice.random(1, 10) > face; }

    opEvent report(const std::string& headline, const std::string& text, Sound sound, Money sum = 0) const;
    opEvent goodNews(const std::string& text, Money sum = 0) const {
        return report("Good News", text, Sound::good, sum);
    }
    opEvent badNews(const std::string& text, Money sum = 0) const { return report("Bad News", text, Sound::baah, sum); }
};

using NewsMaker = std::function<opEvent(const Reporter&)>;
using NewsDesk = Numbered<NewsMaker>;

NewsDesk goodRivalNews();
NewsDesk badRivalNews();
NewsDesk rivalDeeds();

}  // namespace qv
