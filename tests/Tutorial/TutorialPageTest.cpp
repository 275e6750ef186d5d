// The page base (what it reads from its record, the checkpoint), the touch
// guard and its once-only press, the mask and the touch dialog's texts.

#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "TutorialFixture.h"
#include "engine/controls/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

// The request id of a checkpoint; sent() pairs each id with its parameters.
constexpr uint32_t kTutorialPoint = 5024;

// Searches the direct children only and returns the first clipping node, or null when the page has
// no mask.
engine::ClippingNode* maskOf(engine::Node* page) {
    for (engine::Node* child : page->getChildren())
        if (auto* clipping = dynamic_cast<engine::ClippingNode*>(child)) return clipping;
    return nullptr;
}

}  // namespace

// Each test starts with a layout for "Guide", and showRecord() goes the whole way through the real
// manager, so a page is built from its record just as in a tutorial.
class TutorialPageTest : public TutorialFixture {
protected:
    // Shows this record as page 0 of branch 0 (layout "Guide" unless given).
    engine::Node* showRecord(VariantMap record) {
        // The record is taken by value, so filling in the name does not change the caller's map.
        if (!record.count("QelName")) record["QelName"] = "Guide";
        mainTable(VariantList{VariantList{VariantList{record}}});
        loadSteps(finishedBut({{0, 0}}));
        tutorial->resetTutorialManager();
        tutorial->startTutorialPage();
        // Null when the page could not be shown, so callers check the result before they use it.
        return shown();
    }
    void SetUp() override {
        TutorialFixture::SetUp();
        pageLayout("Guide");
    }
};

TEST_F(TutorialPageTest, ACheckpointIsSentOnceAtSetUpAndOnlyWhenTheRecordHasOne) {
    ASSERT_NE(showRecord({{"NeedContinue", false}, {"TutorialPoint", 7}}), nullptr);
    // Each call gives the requests made since the call before it, which is why the later checks
    // can expect an empty list.
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, kTutorialPoint);
    // The whole map is compared, so an additional parameter would fail too.
    EXPECT_EQ(requests[0].second, (VariantMap{{"point", 7}}));
    // A few frames are run to catch a checkpoint that is sent again on update.
    app.step(5);
    EXPECT_TRUE(sent().empty()) << "not again";

    ASSERT_NE(showRecord({{"NeedContinue", false}}), nullptr);
    EXPECT_TRUE(sent().empty());
}

TEST_F(TutorialPageTest, TheRecordDecidesWhatClosingDoesAndAMissingNeedContinueReadsFalse) {
    auto* page = dynamic_cast<TutorialLayer*>(showRecord({{"NeedContinue", true}, {"NeedAddStep", true}}));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getNeedContinue());
    EXPECT_TRUE(page->getNeedAddStep());

    app.log().clear();
    // Both keys are missing and both read false; the log is checked for "NeedContinue" alone.
    page = dynamic_cast<TutorialLayer*>(showRecord({}));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getNeedContinue());
    EXPECT_FALSE(page->getNeedAddStep());
    EXPECT_TRUE(app.log().contains("without \"NeedContinue\""));
}

TEST_F(TutorialPageTest, TheGuardSwallowsTouchesForTheScreenBelowWhileTheGuidesOwnButtonTakesItsTouch) {
    int belowPresses = 0;
    engine::MenuItem* below = engine::MenuItem::create([&belowPresses](engine::Ref*) { ++belowPresses; });
    below->setContentSize(engine::Size(80, 60));
    below->setPosition(engine::Vec2(400, 50));
    scene->addChild(engine::Menu::createWithItems({below}));
    // This tap proves that the button can be hit, so the unchanged count under the page is due to
    // the page and not to a wrong spot.
    app.tap({400, 50});
    ASSERT_EQ(belowPresses, 1) << "the button works without a page";

    ASSERT_NE(showRecord({{"NeedContinue", false}}), nullptr);
    app.tap({400, 50});
    // A spot away from both buttons, where the touch must be harmless too.
    app.tap({20, 300});
    EXPECT_EQ(belowPresses, 1) << "the page swallows it";
    EXPECT_EQ(g_guidePresses, 0);
    // The guide's button lies at this point. Its press closes the page, and as the record does not
    // continue, no other page takes over and the button below can be pressed again.
    app.tap({240, 160});
    EXPECT_EQ(g_guidePresses, 1) << "the guide's own button";
    EXPECT_EQ(shown(), nullptr) << "the guide closed its page";
    app.tap({400, 50});
    EXPECT_EQ(belowPresses, 2) << "the screen is free again";
}

TEST_F(TutorialPageTest, AGuideActsOnceHoweverOftenItIsPressed) {
    pageLayout("Next");
    mainTable(VariantList{VariantList{VariantList{page("Guide", -1, true), page("Next")}}});
    loadSteps(finishedBut({{0, 0}}));
    tutorial->resetTutorialManager();
    tutorial->startTutorialPage();
    // The first press takes the guide off the scene. This reference keeps it alive, so that it can
    // be pressed a second time and asked for its state.
    engine::RefPtr<TestGuide> guide(dynamic_cast<TestGuide*>(shown()));
    ASSERT_NE(guide.get(), nullptr);
    guide->limitPress(nullptr);
    engine::Node* next = shown();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(guide->isPressed());
    guide->limitPress(nullptr);
    EXPECT_EQ(g_guidePresses, 1);
    EXPECT_EQ(shown(), next) << "the second press closed nothing";
    // Two pages were shown, so the index is 2. The second press must not close the page that has
    // replaced the guide.
    EXPECT_EQ(tutorial->getPageIndex(), 2u);

    // The once-only gate on its own: true for the first press, false for each one after it.
    TutorialTouchLayer* plain = TutorialTouchLayer::create();
    EXPECT_TRUE(plain->limitPressBase());
    EXPECT_FALSE(plain->limitPressBase());
    EXPECT_FALSE(plain->limitPressBase());
}

TEST_F(TutorialPageTest, TheMaskDarkensAllButAHoleOfItsFrameAtTheMarkedSpot) {
    // The mask takes its shape from the frame cache, so the frame must be registered before the
    // page is built.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("ui.png", engine::Rect(0, 0, 40, 30)), "Guide_hole.png");
    engine::Node* page = showRecord({{"NeedContinue", false}, {"MaskName", "Guide_hole.png"}});
    ASSERT_NE(page, nullptr);
    engine::ClippingNode* mask = maskOf(page);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getLocalZOrder(), TutorialTouchLayer::kMaskZOrder);
    // Inverted, the dark layer is drawn where the stencil is not, which turns the frame into a
    // hole. The alpha threshold leaves the nearly transparent parts of the frame out of that hole.
    EXPECT_TRUE(mask->isInverted());
    EXPECT_FLOAT_EQ(mask->getAlphaThreshold(), 0.1f);
    ASSERT_NE(mask->getStencil(), nullptr);
    EXPECT_EQ(mask->getStencil()->getPosition(), engine::Vec2(100, 80)) << "at child 0";
    ASSERT_EQ(mask->getChildrenCount(), 1u);
    auto* dark = dynamic_cast<engine::LayerColor*>(mask->getChildren().at(0));
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getColor4B().r, 0);
    // 125 of 255 is about half opaque, so the screen below stays visible through the dark layer.
    EXPECT_EQ(dark->getColor4B().a, 125);
    // The stencil stands at (100, 80) and its frame is 40 by 30, so (300, 250) lies far outside
    // the hole and is darkened.
    EXPECT_FALSE(mask->isContentVisibleAtWorldPoint(engine::Vec2(100, 80))) << "the hole";
    EXPECT_TRUE(mask->isContentVisibleAtWorldPoint(engine::Vec2(300, 250)));

    // An unknown or empty frame name costs the page its mask but does not keep it from being
    // shown.
    for (const char* name : {"No_such_frame.png", ""}) {
        SCOPED_TRACE(name);
        page = showRecord({{"NeedContinue", false}, {"MaskName", name}});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(maskOf(page), nullptr);
    }
    page = showRecord({{"NeedContinue", false}});
    EXPECT_EQ(maskOf(page), nullptr);
    // The frame cache is shared by the whole process, so the frame is taken out again for the
    // tests that follow.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("Guide_hole.png");
}

TEST_F(TutorialPageTest, ATouchDialogShowsItsFirstTextPageOnItsLabelsAndHidesTheRest) {
    VariantMap texts;
    // Every language gets the same text for a key, so the result does not depend on which language
    // is chosen.
    for (const char* key : {"LINE_A", "LINE_B", "BIG_A", "LATER"}) {
        VariantMap byLanguage;
        for (const char* language : {"zh-Hans", "en", "de", "fr", "zh-Hant", "th"})
            byLanguage[language] = std::string("text of ") + key;
        texts[key] = byLanguage;
    }
    writeTable("LocalizationList.plist", Variant(texts));
    writeConstants({});  // empties the table cache
    // Called after the new list is written and the cache emptied, so that the texts come from this
    // list.
    LocalizationManager::getInstance()->checkLocal();
    struct Case {
        const char* name;
        VariantMap record;
        std::vector<std::string> shownTexts;  // tags 10-13, then 20-23; "" hidden
    };
    // The first list in DialogText is the first text page: its two lines go to tags 10 and 11, and
    // BIG_A goes to tag 20. LATER belongs to the second text page and must not appear on a label.
    const Case cases[] = {
        {"two lines and one big line",
         {{"NeedContinue", false},
          {"DialogText", VariantList{VariantList{"LINE_A", "LINE_B"}, VariantList{"LATER"}}},
          {"DialogBigText", VariantList{VariantList{"BIG_A"}}}},
         {"text of LINE_A", "text of LINE_B", "", "", "text of BIG_A", "", "", ""}},
        {"no texts", {{"NeedContinue", false}}, {"", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* page = showRecord(c.record);
        ASSERT_NE(page, nullptr);
        const int tags[] = {10, 11, 12, 13, 20, 21, 22, 23};
        for (std::size_t i = 0; i < 8; ++i) {
            SCOPED_TRACE(tags[i]);
            auto* label = dynamic_cast<LocalizedBitmapFontLabel*>(page->getChildByTag(tags[i]));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->isVisible(), !c.shownTexts[i].empty());
            // A hidden label may hold any text, so the string is compared on visible ones only.
            if (label->isVisible()) EXPECT_EQ(label->getString(), c.shownTexts[i]);
        }
    }
}

// Run under the sanitizer build: the guide's press removes the guide and
// shows the next page from inside the guide's own handler.
TEST_F(TutorialPageTest, AGuideThatClosesFromItsOwnPressWhileTheNextPageOpensLeavesNothingDangling) {
    pageLayout("Second");
    pageLayout("Third");
    // The first two pages continue and the third does not. Three presses thus walk through the
    // step, and the last leaves the scene empty with the index at 3.
    mainTable(VariantList{VariantList{VariantList{page("Guide", -1, true), page("Second", -1, true), page("Third")}}});
    loadSteps(finishedBut({{0, 0}}));
    tutorial->resetTutorialManager();
    tutorial->startTutorialPage();
    for (unsigned index = 1; index <= 3; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(dynamic_cast<TestGuide*>(shown()), nullptr);
        // The pages share one kind of layout, so the guide's button is at the same spot on each.
        app.tap({240, 160});
        // Frames are run after the press, so that a use of the removed guide on a later frame
        // would show up as well.
        app.step(2);
        EXPECT_EQ(g_guidePresses, static_cast<int>(index));
    }
    EXPECT_EQ(shown(), nullptr) << "the last page does not continue";
    EXPECT_EQ(tutorial->getPageIndex(), 3u);
    // With no page left, a tap at the old button must reach no guide.
    app.tap({240, 160});
    EXPECT_EQ(g_guidePresses, 3);
}

TEST_F(TutorialPageTest, APageShownAgainComesFromItsFileAsItIsNow) {
    engine::Node* first = showRecord({{"NeedContinue", false}});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getContentSize(), engine::Size(480, 320));
    // Nothing was rewritten since the first showing, so this one covers the reuse of the parsed
    // file.
    ASSERT_NE(showRecord({{"NeedContinue", false}}), nullptr) << "the kept parse builds the page again";
    EXPECT_EQ(shown()->getContentSize(), engine::Size(480, 320));

    // Written under the same name with a new size. If the earlier parse were still used, the page
    // would come out at 480 by 320.
    pageLayout("Guide", "TestGuide", "[200, 100]");
    ASSERT_NE(showRecord({{"NeedContinue", false}}), nullptr);
    EXPECT_EQ(shown()->getContentSize(), engine::Size(200, 100)) << "a rewritten page file is read anew";
}
