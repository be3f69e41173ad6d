#pragma once

#include "core/kit/card_frame.h"
#include "core/kit/screen.h"
#include "events/rules/event_card.h"

namespace qv {

// Deals the card that the param "event" names, which carries it out, and puts it on: picture, words, sound and motion,
// all of which stop when the screen is left. The answers are the derived screen's.
class CardScreen : public Screen {
public:
    CardScreen(Group& parent, App& app, const Params& params);

protected:
    const int event;
    const eventCard shown;
    CardFrame& frame;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override { pulsing_.cancel(); }

    void addProduct();
    void startEffect();
    void dropGavel();
    void bob(double jump);
    void pulse(bool swelling);
    void splat();

    engine::JobHandle pulsing_;
};

}  // namespace qv
