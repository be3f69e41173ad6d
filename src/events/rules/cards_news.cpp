// News of the market and of taxes. These cards only announce: the week's rollover has made the change.
#include "core/state/product.h"
#include "events/rules/dealer.h"

namespace qv {
namespace {

// Some products have a plural name and some a singular one, so no text may make the product its subject.
CardMaker productNews(const char* title, const char* text, const char* picture) {
    return [=](const Dealer& d) -> eventCard {
        return {Wording{title, text}.with(product::name(d.g.WEP)), picture, Sound::news};
    };
}

CardMaker taxNews(const char* title, const char* text) {
    return plainCard({{title, text}, "PNG/supremo.png", Sound::news});
}

}  // namespace

Deck newsCards() {
    return {
        {card::QualityUp,
         productNews("Higher Quality",
                     "The quality of {} improves greatly after someone at the factory finds the instructions.",
                     "PNG/quality_up180x180.png")},
        {card::QualityDown,
         productNews("Lower Quality",
                     "The quality of {} drops. The makers have cut so many corners that the boxes are round.",
                     "PNG/quality_down180x180.png")},
        {card::DemandUp,
         productNews("Higher Demand", "Demand for {} goes up, as everyone wants what the neighbors have.",
                     "PNG/demand_up180x180.png")},
        {card::DemandDown,
         productNews("Lower Demand", "Demand for {} goes down. Shoppers have started to think before they buy.",
                     "PNG/demand_down180x180.png")},
        {card::DemandSpike,
         productNews("Demand Spikes",
                     "Doctors warn the public against {}, so naturally demand shoots through the roof.",
                     "PNG/demand_up180x180.png")},
        {card::DemandFall,
         productNews("Demand falls",
                     "Demand for {} collapses overnight when the young find out that their parents approve.",
                     "PNG/demand_down180x180.png")},
        {card::TaxHike,
         taxNews("Tax Hike", "The Grand Supremo raises taxes by 1% to pay for a study of why taxes are so high.")},
        {card::TaxCut,
         taxNews("Tax Cut", "The Grand Supremo lowers taxes by 1%. Spontaneous cheering is scheduled for noon.")},
    };
}

}  // namespace qv
