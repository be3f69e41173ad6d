/*
 * Scrolls by moving one content group inside a clipped frame. The list watches touches on their
 * way to the row buttons and claims one once it has moved too far for a tap; the row is then
 * cancelled and the list gets the moves. Lifting the finger soon after a move starts a coasting
 * job.
 */
#include "engine/table_view.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr double kTapSlack = 8;       // a finger may slip this far and still tap
constexpr double kFriction = 3.5;     // the share of its speed that a coasting list loses a second
constexpr double kRestingSpeed = 15;  // below it the list stops
constexpr Duration kPause = 100ms;    // a finger that rests this long before lifting throws nothing

}  // namespace

TableView::TableView(Group& parent, Size size, double rowHeight)
    : Group(parent), size_(size), rowHeight_(rowHeight), content_(add<Group>()) {
    clip = Bounds::anchored(size, {0, 0});
}

Group& TableView::insertRow() {
    const int number = ++rowCount_;
    // Rows lie half a height off the top: at 40 units, row 1 is at 20 and row 3 at 100.
    Group& row = content_.add<Group>({0, (number - 0.5) * rowHeight_});
    row.add<Button>({size_.w / 2, 0}, "row" + std::to_string(number), Size{size_.w, rowHeight_}, [this, number] {
        if (onRowTouch) onRowTouch(number);
    });
    return row;
}

bool TableView::interceptTouch(const Touch& touch) {
    // The press is noted here because the row button, not the list, receives it. It also stops a
    // coasting list under the finger.
    if (touch.phase == Touch::Began) {
        coasting_.cancel();
        velocity_ = 0;
        pressedAt_ = touch.position;
        lastY_ = touch.position.y;
        lastMoved_ = stage().scheduler().now();
        if (onRowPress) onRowPress();
    }
    return touch.phase == Touch::Moved && length(touch.position - pressedAt_) > kTapSlack;
}

void TableView::onTouch(const Touch& touch) {
    const Duration sinceMove = stage().scheduler().now() - lastMoved_;
    if (touch.phase == Touch::Moved) {
        const double distance = touch.position.y - lastY_;
        scrollBy(distance);
        // Averages with the former speed to smooth out jitter: from rest, 10 units in 20 ms give
        // 250 a second, not 500. Two moves at the same instant would divide by zero.
        if (sinceMove > 0ms) velocity_ = (velocity_ + distance / seconds(sinceMove)) / 2;
        lastY_ = touch.position.y;
        lastMoved_ += sinceMove;
    } else if (touch.phase == Touch::Ended && sinceMove < kPause) {
        coast();
    }
}

bool TableView::onWheel(double notches) {
    coasting_.cancel();
    scrollBy(notches * rowHeight_);
    return true;
}

bool TableView::scrollBy(double distance) {
    const double wanted = content_.position.y + distance;
    // Ten rows of 40 in a height of 300 can move up by 100. The inner minimum keeps a list shorter
    // than its frame at 0, and keeps the clamp's bounds in order.
    content_.position.y = std::clamp(wanted, std::min(0.0, size_.h - rowCount_ * rowHeight_), 0.0);
    return content_.position.y == wanted;
}

void TableView::coast() {
    coasting_ = everyFrame([this](double elapsed) {
        // Decay by elapsed time makes the glide independent of the frame rate.
        velocity_ *= std::exp(-kFriction * elapsed);
        return std::abs(velocity_) > kRestingSpeed && scrollBy(velocity_ * elapsed);
    });
}

}  // namespace engine
