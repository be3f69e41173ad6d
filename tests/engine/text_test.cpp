/*
 * Checks that Text breaks its lines at a wrap width and shrinks its type to fit given limits.
 */
#include "engine/text.h"

#include "engine/bare_stage.h"

namespace engine::test {
namespace {

using Texts = BareStage;

TEST_F(Texts, WrapAtBlanksAndKeepBreaksAndDoubleBlanks) {
    // The limit is measured, not fixed: one more than the first three words need, so that "four."
    // has to move down.
    const double wrap = root.add<Text>({}, "One.  Two three", TextStyle{}).bounds().w + 1;
    const Text& text = root.add<Text>({}, "One.  Two three four.\n\nFive six seven.  Eight", TextStyle{.wrap = wrap});
    EXPECT_EQ(text.lines(), (Log{"One.  Two three", "four.", "", "Five six seven.", "Eight"}));
    EXPECT_EQ(text.size(), 16);
}

TEST_F(Texts, ShrinkJustEnoughAndGrowBack) {
    Text& title = root.add<Text>({}, "Inflationary Pressures", TextStyle{.size = 30, .maxWidth = 236});
    EXPECT_LT(title.size(), 30);
    EXPECT_NEAR(title.bounds().w, 233, 3);
    title.setText("Jade");
    // Fitting starts again from the style's size, not from the shrunk one.
    EXPECT_EQ(title.size(), 30);

    const Text& note =
        root.add<Text>({}, "a few words that need several lines", TextStyle{.wrap = 90, .maxHeight = 40});
    EXPECT_LE(note.bounds().h, 40);
    EXPECT_LE(note.bounds().w, 90);
    // A word without blanks cannot be broken, so it has to shrink.
    EXPECT_LE(root.add<Text>({}, "Unbreakable", TextStyle{.wrap = 50}).bounds().w, 50);
}

}  // namespace
}  // namespace engine::test
