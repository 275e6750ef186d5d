/*
 * Checks the layout of three kinds of label: fixed-size atlas cells with an optional gap, bitmap
 * fonts with line wrapping, and system fonts with fixed dimensions. A headless director backs each
 * test, and the bitmap font tests also point the shared file search path at their fixture folder
 * while they run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/testkit/HeadlessDirector.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/SystemFontLabel.h"

using namespace engine;

namespace {

// Spaces its characters the way a game label with an item gap does: the gap
// is stored before the base lays out, and asked through the virtual.
class GapLabel : public AtlasLabel {
public:
    static GapLabel* create(const std::string& text, int gap) {
        auto* label = createAndInit<GapLabel>();
        // Set after the initialisation, the gap would come too late: the characters would be
        // placed with a gap of 0, at 0, 12 and 24.
        label->_gap = gap;
        label->initWithString(text, "digits.png", 12, 16, '0');
        return label;
    }
    int getItemGap() const override { return _gap; }

private:
    int _gap = 0;
};

// One gap with the x positions and total width expected for "305" in cells 12 wide.
struct GapCase {
    int gap;
    std::vector<float> xs;
    float width;
};

class AtlasLabelGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(AtlasLabelGap, CharactersAreItemWidthPlusGapApart) {
    HeadlessDirector app;
    const GapCase& c = GetParam();
    GapLabel* label = GapLabel::create("305", c.gap);
    std::vector<float> xs;
    for (const Vec2& p : label->getCharacterPositions()) {
        xs.push_back(p.x);
        EXPECT_EQ(p.y, 0.0f);
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(label->getContentSize(), Size(c.width, 16));
    // A cell is the character's distance from the start character '0', so '3' is cell 3.
    EXPECT_EQ(label->getCharacterCells(), (std::vector<int>{3, 0, 5}));
}

// With a gap of 3 the characters start 12 + 3 = 15 apart, at 0, 15 and 30. The width is 30 + 12 =
// 42, as no gap follows the last one.
INSTANTIATE_TEST_SUITE_P(Gaps, AtlasLabelGap,
                         ::testing::Values(GapCase{0, {0, 12, 24}, 36}, GapCase{3, {0, 15, 30}, 42}));

TEST(AtlasLabel, GapZeroLaysOutLikeThePlainLabel) {
    HeadlessDirector app;
    AtlasLabel* plain = AtlasLabel::create("305", "digits.png", 12, 16, '0');
    GapLabel* gapped = GapLabel::create("305", 0);
    EXPECT_EQ(plain->getCharacterPositions(), gapped->getCharacterPositions());
    EXPECT_EQ(plain->getContentSize(), gapped->getContentSize());
}

TEST(AtlasLabel, RefusesANonPositiveItemSize) {
    HeadlessDirector app;
    // A width of 0 is enough for refusal, although the height is valid.
    EXPECT_EQ(AtlasLabel::create("1", "digits.png", 0, 16, '0'), nullptr);
}

class BitmapFontLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        _saved = FileUtils::getInstance().getSearchPaths();
        // Replaces the whole list, so font names resolve against the fixtures alone. The path is
        // joined from adjacent literals, which requires GAME_SOURCE_DIR to be a string literal.
        FileUtils::getInstance().setSearchPaths({GAME_SOURCE_DIR "/tests/engine/ui/fixtures"});
    }
    // The search paths are shared by the whole process and must be put back for later tests.
    void TearDown() override { FileUtils::getInstance().setSearchPaths(_saved); }

    HeadlessDirector _app;
    std::vector<std::string> _saved;
};

TEST_F(BitmapFontLabelTest, SizeFollowsTheGlyphAdvancesAndLines) {
    BitmapFontLabel* label = BitmapFontLabel::create("12\nW", "digits.fnt");
    ASSERT_NE(label, nullptr);
    // The width is that of the widest line and the height is two lines of 20.
    EXPECT_EQ(label->getContentSize(), Size(20, 40));
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"12", "W"}));
}

TEST_F(BitmapFontLabelTest, WrapsAtSpacesToTheMaximumLineWidth) {
    // "12 12" is 45 wide: it fits 45, not 30.
    BitmapFontLabel* label = BitmapFontLabel::create("12 12 W", "digits.fnt", 45.0f, BitmapFontLabel::Alignment::Right);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"12 12", "W"}));
    // Right alignment shifts a line by the width it lacks: "W" is 20 wide, so it starts at 45 - 20
    // = 25.
    EXPECT_EQ(label->getLineOffsets(), (std::vector<float>{0, 25}));
    // Changing the limit wraps the text again at once, from the original string and not from the
    // lines already made.
    label->setMaxLineWidth(30.0f);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"12", "12", "W"}));
}

TEST_F(BitmapFontLabelTest, AMissingFontFailsAndKeepsTheCurrentOne) {
    EXPECT_EQ(BitmapFontLabel::create("1", "missing.fnt"), nullptr);
    BitmapFontLabel* label = BitmapFontLabel::create("1", "digits.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->setFntFile("missing.fnt"));
    // The failed change must leave the earlier font name in place.
    EXPECT_EQ(label->getFntFile(), "digits.fnt");
    EXPECT_TRUE(_app.log().contains("missing.fnt"));
}

TEST(SystemFontLabel, FixedDimensionsWinOverTheTextSize) {
    HeadlessDirector app;
    SystemFontLabel* label = SystemFontLabel::create("abcd\nef", "Arial", 20);
    // Works out as four characters of 10 across and two lines of 20 down.
    EXPECT_EQ(label->getContentSize(), Size(40, 40));
    // Wider but lower than the text, so neither direction may fall back to the measured size.
    label->setDimensions(Size(100, 30));
    EXPECT_EQ(label->getContentSize(), Size(100, 30));
}

}  // namespace
