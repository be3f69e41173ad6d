/*
 * Shows the help on one topic as a sheet that slides in, can be paged through and slides out
 * again. The constructor fetches the text, counts the pages and hands the pager a callback to
 * showPage, which draws a heading and then either text blocks or the turn order. The close button
 * and the back key both end in slideClose, after which the panel removes itself.
 */
#include "budgets/help.h"

#include <fmt/core.h>

#include "core/kit/pager.h"
#include "core/kit/screen.h"
#include "core/kit/turn_order_list.h"

namespace qv::help {
namespace {

constexpr double kTextWidth = 340;
constexpr double kTextLeft = kCenter.x - kTextWidth / 2;
constexpr double kTextTop = 82;
constexpr double kBlockGap = 20;

// The title and the page label stand on one line, centred together.
void addHeading(Group& page, const std::string& title, const std::string& label) {
    // The group starts at x = 0 because the widths are known only once the texts exist. A title
    // 100 wide and a label 80 wide put the label at 110 and make 190 in all, so the group moves to
    // 95 left of the centre.
    Group& heading = page.add<Group>({0, 38});
    const double labelLeft = addText(heading, {}, title, {.size = fontsize + 10, .align = Align::Left}).bounds().w + 10;
    const double labelWidth =
        addText(heading, {labelLeft, 2.5}, label, {.size = fontsize + 2, .align = Align::Left}).bounds().w;
    heading.position.x = kCenter.x - (labelLeft + labelWidth) / 2;
}

void addBlocks(Group& page, const Page& blocks) {
    constexpr TextStyle kBlock{.size = fontsize + 2, .align = Align::Left, .fromTop = true, .wrap = kTextWidth};
    double y = kTextTop;
    // Wrapped height varies, so each block's measured height places the next. Blocks 60 and 40
    // high start at 82 and 162.
    for (const char* block : blocks) y += addText(page, {kTextLeft, y}, block, kBlock).bounds().h + kBlockGap;
}

}  // namespace

// The initialisers depend on the order of the members in the class: pageTotal reads topic_. The
// comparison with homeScene adds 1 when it holds, which makes room for the turn order page.
HelpPanel::HelpPanel(Group& parent, App& app, HelpTopic topic)
    : Group(parent),
      p(app.game.p),
      topic_(pagesOf(topic)),
      pageTotal(static_cast<int>(topic_.pages.size()) + (app.scenes.currentName() == topic_.homeScene)),
      sheet_(add<Group>({3 * kCenter.x, 0})) {
    addFrame(sheet_, kCenter, kLargeFrame);
    addBlocker(sheet_, kCenter, {kScreen.w, 360});
    Group& controls = sheet_
                          .add<Pager>({}, looks::kXArrow, 208, pageTotal,
                                      [this](Group& page, int pageNum) { showPage(page, pageNum); })
                          .controls;
    addButton(controls, kTopRightButton, "close", looks::kXClose, [this] { slideClose(); });

    controls.visible = false;
    sheet_.animate({.x = 0, .time = 500ms, .delay = 25ms, .onComplete = [&controls] { controls.visible = true; }});
}

// pageNum counts from 1. Opened on its home screen, a topic with five pages of text has six in
// all: page 5 shows pages[4], and page 6 falls through to the turn order.
void HelpPanel::showPage(Group& page, int pageNum) const {
    addHeading(page, topic_.title, fmt::format("(Page {} of {})", pageNum, pageTotal));
    if (pageNum <= std::ssize(topic_.pages)) return addBlocks(page, topic_.pages[pageNum - 1]);
    addText(page, {kCenter.x, 88}, "The turn order this week:", {.size = fontsize + 2});
    addTurnOrderList(page, {190, 124}, 28, p, true);
}

void HelpPanel::slideClose() {
    // The button and the back key can both ask for this, and a second request must not start
    // another slide and another removal.
    if (closing_) return;
    closing_ = true;
    sheet_.animate({.x = 2.25 * kCenter.x, .time = 500ms, .delay = 25ms, .onComplete = [this] { remove(); }});
}

// The returned reference is good only until the panel has slid out and removed itself.
Node& create(App& myApp, Group& parent, HelpTopic topic) {
    HelpPanel& panel = parent.add<HelpPanel>({}, myApp, topic);
    myApp.doNext.add(panel, [&panel] { panel.slideClose(); });
    return panel;
}

}  // namespace qv::help
