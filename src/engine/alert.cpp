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

}  // namespace

void showAlert(Stage& stage, const std::string& title, const std::string& message, std::function<void(int)> onAnswer) {
    Group& alert = stage.root().add<Group>(stage.bounds().center());
    const auto answer = [&alert, onAnswer](int button) {
        alert.remove();
        onAnswer(button);
    };

    const Size everything{2 * stage.bounds().w, 2 * stage.bounds().h};  // the letterbox bars too
    alert.add<Rect>({}, everything, kShade);
    alert.add<Button>({}, "", everything, nullptr);
    alert.add<Polygon>({}, roundedRectangle({280, 164}, 18), kPaper);
    alert.add<Text>({0, -53}, title, TextStyle{.size = 24, .color = kInk, .maxWidth = 240});
    alert.add<Text>({0, -8}, message, TextStyle{.size = 18, .wrap = 230, .maxHeight = 56});

    const auto addButton = [&](double x, const char* label, int index) {
        Button& button = alert.add<Button>({x, 50}, label, kButtonSize, [answer, index] { answer(index); });
        button.add<Polygon>({}, roundedRectangle(kButtonSize, 12), kAccent);
        button.add<Text>({}, label, TextStyle{.size = 20, .color = kPaper});
    };
    addButton(-60, "Yes", 1);
    addButton(60, "No", 2);

    stage.addKeyListener(alert, [answer](const KeyEvent& event) {
        if (event.key == Key::back && event.phase == KeyEvent::Down) answer(2);
        return event.key == Key::back;
    });
}

}  // namespace engine
