/*
 * Builds modal boxes out of ordinary nodes added on top of the stage's root. openBox lays down
 * shade, cover, paper and texts, and addButton puts the buttons above them, so that a touch meets
 * a button before the cover. In either kind of box the buttons and the key listener share one
 * closing lambda, which removes the group and then calls back.
 */
#include "engine/alert.h"

#include "engine/button.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace engine {
namespace {

constexpr Color kShade{0.23, 0.18, 0.32, 0.55};
constexpr Color kPaper{1, 1, 1};
constexpr Color kInk{0.23, 0.18, 0.32};
constexpr Color kAccent{0.26, 0.53, 0.94};
constexpr Size kButtonSize{100, 34};

struct Box {
    Group& group;
    Button& cover;  // takes every tap that misses the buttons
};

// A white box over a shade on all that is on the stage.
Box openBox(Stage& stage, Size size, const std::string& title, const std::string& message) {
    Group& box = stage.root().add<Group>(stage.bounds().center());
    // Centred on the box, this reaches half a screen beyond each edge.
    const Size everything{2 * stage.bounds().w, 2 * stage.bounds().h};  // the letterbox bars too
    box.add<Rect>({}, everything, kShade);
    // Button::onTouch tests onRelease before calling it, so a cover without an action just
    // swallows the touch.
    Button& cover = box.add<Button>({}, "", everything, nullptr);
    box.add<Polygon>({}, roundedRectangle(size, 18), kPaper);
    // Measured from the centre: in a box 164 high the top edge is at -82 and the title at -53.
    box.add<Text>({0, 29 - size.h / 2}, title, TextStyle{.size = 24, .color = kInk, .maxWidth = size.w - 40});
    box.add<Text>({0, -8}, message, TextStyle{.size = 18, .wrap = size.w - 50, .maxHeight = size.h - 108});
    return {box, cover};
}

void addButton(Group& box, Point at, const char* label, Action onRelease) {
    Button& button = box.add<Button>(at, label, kButtonSize, std::move(onRelease));
    button.add<Polygon>({}, roundedRectangle(kButtonSize, 12), kAccent);
    button.add<Text>({}, label, TextStyle{.size = 20, .color = kPaper});
}

}  // namespace

void showAlert(Stage& stage, const std::string& title, const std::string& message, std::function<void(int)> onAnswer) {
    constexpr Size kSize{280, 164};
    Group& alert = openBox(stage, kSize, title, message).group;
    const auto answer = [&alert, onAnswer](int button) {
        // Goes first, so that onAnswer finds the box gone and may open another.
        alert.remove();
        onAnswer(button);
    };
    // 50 below the centre for a height of 164; buttons 100 wide at -60 and 60 leave a gap of 20.
    addButton(alert, {-60, kSize.h / 2 - 32}, "Yes", [answer] { answer(1); });
    addButton(alert, {60, kSize.h / 2 - 32}, "No", [answer] { answer(2); });

    stage.addKeyListener(alert, [answer](const KeyEvent& event) {
        if (event.key == Key::back && event.phase == KeyEvent::Down) answer(2);
        return event.key == Key::back;
    });
}

void showNotice(Stage& stage, const std::string& title, const std::string& message, std::function<void()> onClose) {
    constexpr Size kSize{360, 180};
    const Box notice = openBox(stage, kSize, title, message);
    const auto close = [&group = notice.group, onClose] {
        group.remove();
        onClose();
    };
    // Set only now, since close needs the group that openBox returns.
    notice.cover.onRelease = close;
    addButton(notice.group, {0, kSize.h / 2 - 32}, "OK", close);

    stage.addKeyListener(notice.group, [close](const KeyEvent& event) {
        const bool closes = event.key == Key::back || event.key == Key::enter;
        if (closes && event.phase == KeyEvent::Down) close();
        return closes;
    });
}

}  // namespace engine
