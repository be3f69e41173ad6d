#pragma once

#include "core/kit/app.h"
#include "core/kit/bubble.h"
#include "core/kit/widgets.h"

namespace qv {

// Where the round buttons stand on a screen whose frame fills it.
inline constexpr Point kTopRightButton{448, 31};
inline constexpr Point kBottomRightButton{448, 289};

// What all screens have in common: the life cycle, the keys, the dialogs and the help. A screen builds itself in its
// constructor. Building the tax, card, news, winner or turn-order screen also carries out its rule, so none of them may
// be built twice. No screen saves in `willExit` while a week is half closed or half begun, or it would be booked twice.
class Screen : public engine::Scene {
public:
    Screen(Group& parent, App& app);

    App& myApp;
    Game& game;
    Group& view;  // its own content; panels are added to the screen itself and so lie above it

    void showDialog(Message message) { myApp.popup.show(*this, std::move(message)); }
    void showDialog(Question question) { myApp.popup.show(*this, std::move(question)); }
    // For a dialog to hide, so that it stands alone on the background.
    std::vector<Node*> everything() { return {this, &myApp.box}; }
    // For a panel to hide.
    std::vector<Node*> viewAndFrame() { return {&view, &myApp.box}; }

    // Opens a panel that is built as P(screen, args...).
    template <typename P, typename... Args>
    P& open(Args&&... args) {
        return add<P>({}, *this, std::forward<Args>(args)...);
    }

    // One bubble shows at a time, in the view unless another group is given.
    void showBubble(const BubbleOptions& options, Group* within = nullptr);
    void removeBubble();

    void show(Phase phase) final;
    void hide(Phase phase) final;

protected:
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    // What the back key does when nothing lies over the screen.
    virtual void goBack() = 0;

    // Removes the bubble, and opens the help unless it is open.
    void tip(HelpTopic topic);
    // The simulator has no back key, so there the tip button of a screen without another way out stands in for it.
    void tipOrLeave(HelpTopic topic) { myApp.myDevice.isSimulator ? goBack() : tip(topic); }
    // Fades to another screen a moment from now, unless this one has been left by then.
    void fadeSoon(const char* scene, const Params& params = {});
    // A group over the screen for particles and their timers. It goes as soon as the screen starts to leave.
    Group& effects();

private:
    bool onKeyEvent(const engine::KeyEvent& event);

    Ref<Bubble> bubble_;
    Ref<Node> help_;
    Ref<Group> effects_;
};

}  // namespace qv
