#pragma once

#include "engine/button.h"

namespace engine {

// A list of even rows that scrolls by drag, with momentum, and by the mouse wheel. Its origin is its top-left corner.
class TableView : public Group {
public:
    TableView(Group& parent, Size size, double rowHeight);

    Action onRowPress;                        // a touch came down on a row, tap or not
    std::function<void(int row)> onRowTouch;  // a row was tapped; rows count from 1

    // Adds a row and gives the group to fill, whose origin is the middle of the row's left edge.
    Group& insertRow();

    bool interceptTouch(const Touch& touch) override;
    void onTouch(const Touch& touch) override;
    bool onWheel(double notches) override;

private:
    // False at either end of the list.
    bool scrollBy(double distance);
    void coast();

    Size size_;
    double rowHeight_;
    Group& content_;
    int rowCount_ = 0;

    Point pressedAt_;
    double lastY_ = 0;
    Duration lastMoved_{};
    double velocity_ = 0;  // units a second
    JobHandle coasting_;
};

}  // namespace engine
