/*
 * Puts up messages, questions and notices. The first two pass through open(), which closes the
 * dialog of the same kind, ties the new group to its owner and draws a curtain over the nodes to
 * hide. Their actions are wrapped by closeThen(), and the back key gets a wrapped action too. A
 * notice has a layer of its own and neither owner nor action.
 */
#include "core/kit/popup.h"

#include "core/kit/widgets.h"

namespace qv {
namespace {

constexpr double kMargin = 25;
constexpr Size kAnswerSize{100, 50};

void addBoxWithText(Group& dialog, Size size, const std::string& text, double textHeight) {
    // Without a rim the pale blue would melt into the sky behind it.
    dialog.add<engine::Polygon>({}, engine::roundedRectangle({size.w + 44, size.h + 44}, 22), mycolor::kBlue);
    boxBlue(dialog, {}, size);
    boxWhite(dialog, {0, 10}, {size.w - 10, size.h - 30});
    addText(
        dialog, {kMargin - size.w / 2, kMargin - size.h / 2}, text,
        {.size = fontsize + 5, .align = Align::Left, .fromTop = true, .wrap = 0.85 * size.w, .maxHeight = textHeight});
}

void addMessageBox(Group& dialog, Size size, const std::string& text, Action onTap) {
    addBoxWithText(dialog, size, text, 0.8 * size.h);
    addTouchArea(dialog, {}, "dismiss", {kScreen.w, 360}, std::move(onTap));
}

}  // namespace

void Popup::Dialog::close() {
    group.remove();
    curtain.lift();
}

Action Popup::Dialog::closeThen(Action next) {
    // Holds the Dialog and not its group, so it closes whatever group stands there when it runs.
    // `next` may be empty, and then the box just closes.
    return [this, next = std::move(next)] {
        // Has to come before `next`: if that shows a dialog of the same kind, a later close()
        // would take the new one down.
        close();
        if (next) next();
    };
}

Group& Popup::open(Dialog& dialog, Node& owner, const std::vector<Node*>& hides) {
    // The dialog being replaced closes without running any of its actions.
    dialog.close();
    Group& group = layer_.add<Group>(kCenter);
    group.removeWith(owner);
    dialog = {group, Curtain(hides)};
    return group;
}

void Popup::show(Node& owner, Message message) {
    Group& group = open(OK, owner, message.hides);
    addMessageBox(group, message.size, message.text, OK.closeThen(message.onClose));
    doNext_.add(group, OK.closeThen(message.onBack ? message.onBack : message.onClose));
}

void Popup::show(Node& owner, Question question) {
    Group& group = open(YesNo, owner, question.hides);
    const double buttonY = question.size.h / 2 - 20;
    const double textTop = kMargin - question.size.h / 2;
    // Unlike a message, a question is not answered by a tap beside its buttons.
    addBlocker(group, {});
    // The text may reach down to 4 above the buttons. At a height of 160, `buttonY` is 60 and
    // `textTop` is -55, which leaves 60 - 25 - 4 + 55 = 86.
    addBoxWithText(group, question.size, question.text, buttonY - kAnswerSize.h / 2 - 4 - textTop);

    const ButtonLook look = looks::kAnswer.sized(kAnswerSize);
    addLabelButton(group, {-60, buttonY}, "YES", fontsize, look, YesNo.closeThen(question.onYes));
    addLabelButton(group, {60, buttonY}, question.secondLabel, fontsize, look, YesNo.closeThen(question.onSecond));
    doNext_.add(group, YesNo.closeThen(question.onSecond));
}

void Popup::showNotice(Size size, const std::string& text) {
    closeNotice();
    addMessageBox(noticeLayer_, size, text, [this] { closeNotice(); });
}

bool Popup::closeNotice() {
    // Has to be read before the layer is emptied.
    const bool wasUp = !noticeLayer_.children().empty();
    noticeLayer_.removeChildren();
    return wasUp;
}

}  // namespace qv
