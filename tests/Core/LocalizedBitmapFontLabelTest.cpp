/*
 * Tests the parts of localization that end up on screen: the bitmap font label and the choice of
 * sprite frames. Font files and a one-key text table are written first, then the language code is
 * switched and the tests look at which font file, text or frame is picked. A variant for the
 * current language is preferred, and the plain name is used when there is none.
 */
#include <gtest/gtest.h>

#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "CoreTestFixture.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

using engine::VariantMap;

namespace {

// A minimal font description with two characters, the space (32) and "A" (65). With these advances
// "AA A" is 9 + 9 + 5 + 9 = 32 wide, so it fits on one line at the width of 200 used below.
const char* const kFont =
    "info face=\"Test\" size=16\n"
    "common lineHeight=20 base=16\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5\n"
    "char id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=9\n";

}  // namespace

class LocalizedTextNodesTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        writeTable("LocalizationList.plist",
                   VariantMap{{"GOAL", VariantMap{{"en", "Reach [n] wins"}, {"de", "Erreiche [n] Siege"}}}});
        // Both files have the same content, so only getFntFile can tell which of them a label
        // took.
        for (const char* font : {"ui_font.fnt", "ui_font_de.fnt"})
            ASSERT_TRUE(files().writeStringToFile(kFont, path(font)));
        LocalizationManager::getInstance()->reloadLocalLists();
        setLanguage("en");
    }
    // Sets the code on the manager directly, without an account language id in between.
    void setLanguage(const char* code) { LocalizationManager::getInstance()->setLocalName(code); }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it is there
    // for the whole test body.
    engine::HeadlessDirector _app;
};

TEST_F(LocalizedTextNodesTest, TheFontFollowsTheLanguageWhenItsFileExists) {
    LocalizedBitmapFontLabel* english = LocalizedBitmapFontLabel::createWithBMFontLoc(
        "ui_font.fnt", "AA A", engine::BitmapFontLabel::Alignment::Right, 200);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->getFntFile(), "ui_font.fnt");
    EXPECT_EQ(english->getString(), "AA A");
    EXPECT_EQ(english->getMaxLineWidth(), 200.0f);
    EXPECT_EQ(english->getAlignment(), engine::BitmapFontLabel::Alignment::Left);  // not applied

    // The font is looked up when a label is created, so the switch has to come before the next
    // create call.
    setLanguage("de");
    LocalizedBitmapFontLabel* german =
        LocalizedBitmapFontLabel::createWithBMFontLoc("ui_font.fnt", "A", engine::BitmapFontLabel::Alignment::Left, 0);
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->getFntFile(), "ui_font_de.fnt");

    // With neither "absent_de.fnt" nor "absent.fnt" on disk, creation gives nullptr instead of a
    // label without a font.
    EXPECT_EQ(
        LocalizedBitmapFontLabel::createWithBMFontLoc("absent.fnt", "A", engine::BitmapFontLabel::Alignment::Left, 0),
        nullptr);
}

TEST_F(LocalizedTextNodesTest, TheLocKeyPropertySetsTheTextAndItsSlotTakesValues) {
    LocalizedBitmapFontLabel* label = LocalizedBitmapFontLabel::create();
    LocalizedBitmapFontLabel* other = LocalizedBitmapFontLabel::create();
    ASSERT_NE(label, nullptr);

    // The label takes a property only if it is itself the target and the name is "LocKey". These
    // calls each break one condition or use the member hook, and none may change the text.
    EXPECT_FALSE(label->onAssignCustomProperty(other, "LocKey", engine::Variant("GOAL")));
    EXPECT_FALSE(label->onAssignCustomProperty(label, "Other", engine::Variant("GOAL")));
    EXPECT_FALSE(label->onAssignMemberVariable(label, "anything", other));
    EXPECT_EQ(label->getString(), "");

    EXPECT_TRUE(label->onAssignCustomProperty(label, "LocKey", engine::Variant("GOAL")));
    EXPECT_EQ(label->getLocKey(), "GOAL");
    EXPECT_EQ(label->getString(), "Reach [n] wins");
    label->replaceWithNumber(3);
    EXPECT_EQ(label->getString(), "Reach 3 wins");
    // The value goes into the text of the key, not into the string on display: "Reach 3 wins" has
    // no slot left, yet the second replacement still works.
    label->replaceWithString("many");
    EXPECT_EQ(label->getString(), "Reach many wins");
    // Text set directly is shown untouched, brackets included.
    label->setString("as given [x]");
    EXPECT_EQ(label->getString(), "as given [x]");
}

TEST_F(LocalizedTextNodesTest, SpriteFramesPreferTheLanguageVariant) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The frames are compared by pointer below; the differing rectangles only make them distinct
    // areas of one sheet.
    auto* plain = engine::SpriteFrame::create("sheet.png", engine::Rect(0, 0, 10, 10));
    auto* german = engine::SpriteFrame::create("sheet.png", engine::Rect(10, 0, 10, 10));
    auto* noDot = engine::SpriteFrame::create("sheet.png", engine::Rect(20, 0, 10, 10));
    cache->addSpriteFrame(plain, "banner.png");
    cache->addSpriteFrame(german, "banner_de.png");
    cache->addSpriteFrame(noDot, "banner");
    LocalizationManager* loc = LocalizationManager::getInstance();

    // No "banner_en.png" was added, so English gets the plain frame.
    EXPECT_EQ(loc->getSpriteFrameByFileName("banner.png"), plain);
    setLanguage("de");
    EXPECT_EQ(loc->getSpriteFrameByFileName("banner.png"), german);
    // A name without a dot has no place for the language code, so it is looked up as given.
    EXPECT_EQ(loc->getSpriteFrameByFileName("banner"), noDot);
    EXPECT_EQ(loc->getSpriteFrameByFileName("missing.png"), nullptr);
    EXPECT_EQ(loc->getSpriteFrameByFileName(""), nullptr);
    // The cache is shared, so the frames are removed to keep them from being found by later tests.
    cache->removeSpriteFrames();
}
