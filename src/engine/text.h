#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

// Which end of its lines a text's position names.
enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 16;
    Color color{0.4, 0.4, 0.4};
    Align align = Align::Center;
    bool fromTop = false;  // the position names its top, not its middle
    double wrap = 0;       // lines break before they get wider than this
    double maxWidth = 0;   // it shrinks rather than get wider than this
    double maxHeight = 0;  // or higher than this
};

class Text : public Node {
public:
    Text(Group& parent, std::string text, TextStyle style);

    Color color;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    // As drawn, after any shrinking.
    double size() const { return size_; }
    const std::vector<std::string>& lines() const { return lines_; }
    Bounds bounds() const;

    void draw(Canvas& canvas, const Transform& toScreen, double opacity) const override;

private:
    void breakLines();
    bool fits() const;

    std::string text_;
    TextStyle style_;
    double size_ = 0;
    double width_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace engine
