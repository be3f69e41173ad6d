/*
 * Lays text out in lines and shrinks it until it meets the limits of its style. `setText` tries
 * one font size after another, breaking the lines afresh for each, and leaves the size, lines and
 * width that drawing and bounds then use. Assets must therefore be at hand when the text is set.
 */
#include "engine/text.h"

#include <algorithm>

#include "engine/stage.h"

namespace engine {
namespace {

// In font sizes. The baseline lies where capitals come out in the middle of the line.
constexpr double kLineHeight = 1.15;
constexpr double kBaseline = 0.92;

constexpr double kShrinkStep = 0.5;
constexpr double kSmallestSize = 6;

// Two separators in a row give an empty piece, which is how double blanks and empty lines survive.
std::vector<std::string> split(const std::string& text, char separator) {
    // Starts with one piece, so that even an empty text yields one empty line.
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

double anchorOf(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1; }

}  // namespace

Text::Text(Group& parent, std::string text, TextStyle style) : Node(parent), color(style.color), style_(style) {
    setText(std::move(text));
}

void Text::setText(std::string text) {
    text_ = std::move(text);
    // Starts from the style's size each time, so a shorter text grows back. From 7 it tries 7, 6.5
    // and 6, then stops even if the text still does not fit.
    for (size_ = style_.size;; size_ -= kShrinkStep) {
        breakLines();
        if (fits() || size_ <= kSmallestSize) return;
    }
}

void Text::breakLines() {
    Assets& assets = stage().assets();
    // `textWidth` is scaled by the font size here, so widths must be worked out anew at each size.
    const double blank = assets.textWidth(" ") * size_;
    lines_.clear();
    width_ = 0;
    for (const std::string& paragraph : split(text_, '\n')) {
        lines_.emplace_back();
        double lineWidth = 0;
        // Starts at -1 because the loop counts one blank before every piece, the first included.
        // "a  b" splits into "a", "" and "b", which puts two blanks before the b.
        int blanks = -1;  // before the next word
        for (const std::string& word : split(paragraph, ' ')) {
            ++blanks;
            if (word.empty()) continue;
            const double wordWidth = assets.textWidth(word) * size_;
            // A word too wide for any line stays on the line it starts, and `fits` then makes the
            // text shrink.
            if (style_.wrap > 0 && lineWidth > 0 && lineWidth + blanks * blank + wordWidth > style_.wrap) {
                lines_.emplace_back();
                lineWidth = 0;
                blanks = 0;
            }
            lines_.back().append(blanks, ' ').append(word);
            lineWidth += blanks * blank + wordWidth;
            width_ = std::max(width_, lineWidth);
            blanks = 0;
        }
    }
}

bool Text::fits() const {
    // A limit of 0 means none.
    const auto within = [](double extent, double limit) { return limit <= 0 || extent <= limit; };
    return within(width_, style_.wrap) && within(width_, style_.maxWidth) && within(bounds().h, style_.maxHeight);
}

Bounds Text::bounds() const {
    // Three lines at size 20 are 69 high and, unless hung from the top, reach from -34.5 to 34.5.
    return Bounds::anchored({width_, lines_.size() * kLineHeight * size_},
                            {anchorOf(style_.align), style_.fromTop ? 0 : 0.5});
}

void Text::draw(Canvas& canvas, const Transform& toScreen, double opacity) const {
    double baseline = bounds().y + kBaseline * size_;
    for (const std::string& line : lines_) {
        if (!line.empty()) {
            canvas.drawText(line, size_, anchorOf(style_.align), toScreen * Transform::place({0, baseline}),
                            color.faded(opacity));
        }
        // Empty lines are not drawn but still take their height.
        baseline += kLineHeight * size_;
    }
}

}  // namespace engine
