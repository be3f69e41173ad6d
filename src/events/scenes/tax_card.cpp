// The quarter's tax, which is booked as its card comes up.
#include "core/kit/card_frame.h"
#include "core/kit/screen.h"
#include "core/kit/week_flow.h"
#include "core/rules/expenses.h"
#include "events/rules/tax_notice.h"
#include "events/scenes/scenes.h"

namespace qv {
namespace {

class TaxCard : public Screen {
public:
    TaxCard(Group& parent, App& app) : Screen(parent, app) {
        // The tax is paid first, because the notice is worded from the result of payTaxes. Each
        // construction of this screen books a payment, so it must be built once per tax.
        const Wording notice = taxNotice(startturn::payTaxes(game, kPlayer));
        auto& frame = view.add<CardFrame>({}, CardContent{"PNG/tax.png", notice.cardTitle, notice.cardText});
        // The chain is entered after the tax, which has been booked by now.
        frame.addOK([this] { continueEndOfTurn(myApp, ChainEntry::AfterTax); }, looks::confirm(buySheet));
    }

private:
    void willShow() override { myApp.audio.play(Sound::ting); }
    void goBack() override { abandonEndOfTurn(myApp); }
};

}  // namespace

void addTaxCard(App& myApp) { myApp.addScene<TaxCard>("event_tax"); }

}  // namespace qv
