/*
 * Tests what the battle display shows in answer to the fight: damage numbers and words, the combo
 * counter and grade, and the kill banners. The tests load a display, call its methods directly and
 * look at the child nodes that appeared, the timelines last run and the sounds played, stepping
 * time where an effect has to run out. Some rewrite the global switches or the layout table, and
 * then reset the cached config files so that the new table is read. The multi-kill banners also
 * raise and lower a count of active effects kept by the world.
 */
#include "Battle/Scene/AtlasLabelPlus.h"
#include "Battle/Scene/ComboGradeSprite.h"
#include "Battle/Scene/ComboIndicator.h"
#include "Battle/Units/DamageType.h"
#include "HudFixture.h"

namespace {

class HudFeedbackTest : public HudTest {
protected:
    // What one call added to the display: the words' frames and the
    // numbers' character maps.
    struct Shown {
        std::vector<std::string> words;
        std::vector<std::string> numbers;
    };
    template <class Call>
    Shown shownBy(HUDLayer* hud, Call call) {
        // New children are recognised by pointer: the list is copied before the call, and whatever
        // is in the copy is skipped. The call has to add its nodes at once, since no frame is
        // stepped here.
        const std::vector<engine::Node*> before = childrenOf(hud);
        call();
        Shown shown;
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (engine::Node* child : hud->getChildren()) {
            if (std::find(before.begin(), before.end(), child) != before.end()) continue;
            if (auto* number = dynamic_cast<AtlasLabelPlus*>(child)) {
                shown.numbers.push_back(number->getCharMapFile() + " " + number->getString());
            } else if (auto* word = dynamic_cast<engine::Sprite*>(child)) {
                // A word is a sprite without text, so it is named by comparing its frame with
                // those of the seven words listed. A sprite with another frame is left out of the
                // result, so a new word must be added here to be seen.
                for (const char* name : {"Label_critical.png", "Label_air.png", "Label_perfect.png", "Label_poison.png",
                                         "Label_extra_gold.png", "Label_extra_health.png", "Label_multi.png"})
                    if (word->getSpriteFrame() == frames->findSpriteFrameByName(name)) shown.words.push_back(name);
            }
        }
        return shown;
    }
    // The global constants with these switches.
    void switches(bool flurry, bool multiKill) {
        // The table is written, the cached files are dropped and the parameters are loaded, in
        // that order; a load before the reset could still see the old table. The table written
        // holds these two keys only.
        engine::VariantMap constants;
        constants["FLURRY_ENABLE"] = engine::Variant(flurry);
        constants["MULTI_KILL_LABLE_ENABLE"] = engine::Variant(multiKill);
        writeTable("GLOBAL_PARAMETER.plist", engine::Variant(constants));
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);
    }
    static engine::VariantMap groupOf(HUDLayer* hud, const char* key) {
        return engine::lookup(hud->getUITable(), key).asMap();
    }
};

using Strings = std::vector<std::string>;

TEST_F(HudFeedbackTest, AHitShowsTheNumberAndWordOfItsKindPerfectBeforeCriticalBeforeAirAndPoisonOverAll) {
    HUDLayer* hud = loadedHud();
    struct Case {
        const char* name;
        bool critical, air, perfect;
        int type;
        Strings words;
        Strings numbers;
    };
    // The rows with several flags fix the order: critical with air gives critical, critical with
    // perfect gives perfect, and all three with the poison type give poison. A plain hit has a
    // number but no word.
    const Case cases[] = {
        {"normal", false, false, false, DAMAGE_TYPE_MELEE, {}, {"DamageNumber.png 120"}},
        {"critical in the air",
         true,
         true,
         false,
         DAMAGE_TYPE_MELEE,
         {"Label_critical.png"},
         {"DamageNumberCritical.png 120"}},
        {"air", false, true, false, DAMAGE_TYPE_RANGED, {"Label_air.png"}, {"DamageNumberAir.png 120"}},
        {"perfect critical",
         true,
         false,
         true,
         DAMAGE_TYPE_MAGIC,
         {"Label_perfect.png"},
         {"DamageNumberPerfect.png 120"}},
        {"poison perfect critical",
         true,
         true,
         true,
         DAMAGE_TYPE_POISON,
         {"Label_poison.png"},
         {"DamageNumberPoison.png 120"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = shownBy(
            hud, [&] { hud->showDamageLabel(120, c.critical, c.air, c.perfect, c.type, engine::Vec2(200, 150)); });
        EXPECT_EQ(shown.words, c.words);
        EXPECT_EQ(shown.numbers, c.numbers);
    }
    app.stepSeconds(1.2);
    EXPECT_TRUE(shownBy(hud, [] {}).numbers.empty());
}

TEST_F(HudFeedbackTest, AWordedHitDrawsEightTimesWordFirstAndEachLabelJumpsAndFadesOut) {
    HUDLayer* hud = loadedHud();
    RandomSource* random = RandomSource::getInstance();
    // The ninth value, 7, is there to be left over: one value remaining shows that no draw was
    // added or dropped. A label that drew in another order would miss its expected start point.
    random->script({75, 0, 50, 99, 10, 20, 30, 40, 7});
    const std::vector<engine::Node*> before = childrenOf(hud);
    hud->showDamageLabel(9, true, false, false, DAMAGE_TYPE_MELEE, engine::Vec2(200, 150));
    EXPECT_EQ(random->scriptedLeft(), 1u) << "four draws the word, four the number";

    const engine::VariantMap word = groupOf(hud, "CritcalLableDesc");
    const engine::VariantMap number = groupOf(hud, "CritcalDamageDesc");
    // A draw is read as hundredths of the range, centred on zero. With a range of 40, a draw of 75
    // gives 30 - 20 = 10 and a draw of 0 gives -20.
    auto offset = [](const engine::VariantMap& desc, const char* key, float draw) {
        const float range = engine::lookup(desc, key).asFloat();
        return range * (draw / 100.0f) - range * 0.5f;
    };
    engine::Node* wordNode = nullptr;
    engine::Node* numberNode = nullptr;
    for (engine::Node* child : hud->getChildren()) {
        if (std::find(before.begin(), before.end(), child) != before.end()) continue;
        (dynamic_cast<AtlasLabelPlus*>(child) ? numberNode : wordNode) = child;
    }
    ASSERT_NE(wordNode, nullptr);
    ASSERT_NE(numberNode, nullptr);
    EXPECT_FLOAT_EQ(wordNode->getPositionX(), 200 + offset(word, "StartRangeX", 75));
    EXPECT_FLOAT_EQ(wordNode->getPositionY(), 150 + offset(word, "StartRangeY", 0));
    EXPECT_FLOAT_EQ(numberNode->getPositionX(), 200 + offset(number, "StartRangeX", 10));
    EXPECT_FLOAT_EQ(numberNode->getPositionY(), 150 + offset(number, "StartRangeY", 20));
    EXPECT_EQ(static_cast<AtlasLabelPlus*>(numberNode)->getItemGap(), engine::lookup(number, "NumFontGap").asInt());

    // The jump lands on the target when its time is up; the fade then removes it.
    const float targetX = 200 + offset(number, "StartRangeX", 10) + offset(number, "JumpTargetRangeX", 30);
    // The label leaves its parent when the fade ends, which could free it; this reference keeps it
    // readable for the checks after that.
    engine::RefPtr<engine::Node> keep(numberNode);
    app.stepSeconds(engine::lookup(number, "JumpTime").asFloat() + 0.02);
    EXPECT_NEAR(numberNode->getPositionX(), targetX, 1e-3);
    app.stepSeconds(1.0);
    EXPECT_EQ(numberNode->getParent(), nullptr);
    EXPECT_EQ(numberNode->getNumberOfRunningActions(), 0u);
}

TEST_F(HudFeedbackTest, ExtraWordsNeedTheirGroupTheirKindOrTheFlurrySwitch) {
    HUDLayer* hud = loadedHud();
    const engine::Vec2 at(100, 100);
    EXPECT_EQ(shownBy(hud, [&] { hud->showExtraLabel("PoisonLableDesc", at); }).words, Strings{"Label_poison.png"});
    const std::size_t before = hud->getChildrenCount();
    hud->showExtraLabel("NoSuchLableDesc", at);
    EXPECT_EQ(hud->getChildrenCount(), before) << "a group the table lacks shows nothing";
    EXPECT_EQ(shownBy(hud, [&] { hud->showExtraDropLabel(0, at); }).words, Strings{"Label_extra_gold.png"});
    EXPECT_EQ(shownBy(hud, [&] { hud->showExtraDropLabel(1, at); }).words, Strings{"Label_extra_health.png"});
    EXPECT_TRUE(shownBy(hud, [&] { hud->showExtraDropLabel(2, at); }).words.empty());
    EXPECT_EQ(shownBy(hud, [&] { hud->showMultiLabel(at); }).words, Strings{"Label_multi.png"});

    // The display is already loaded when the switch goes off, so showMultiLabel has to respect the
    // switch as it is at the call. The kill switch stays on, so the flurry switch alone stops the
    // word.
    switches(false, true);
    const std::size_t children = hud->getChildrenCount();
    hud->showMultiLabel(at);
    EXPECT_EQ(hud->getChildrenCount(), children) << "FLURRY_ENABLE off";
}

TEST_F(HudFeedbackTest, ADisplayLoadedAgainTakesItsLabelsFromTheTableAsItIsThen) {
    HUDLayer* hud = loadedHud();
    const engine::Vec2 at(100, 100);
    // A label is shown with the old font before the table changes, so the last check would catch a
    // font kept from the first load.
    const std::string font = engine::lookup(groupOf(hud, "NormalDamageDesc"), "NumFontName").asString();
    EXPECT_EQ(shownBy(hud, [&] { hud->showDamageLabel(7, false, false, false, DAMAGE_TYPE_MELEE, at); }).numbers,
              Strings{font + " 7"});

    engine::VariantMap table = hud->getUITable();
    table["NormalDamageDesc"]["NumFontName"] = "Num_reloaded.png";
    writeTable("UI_" + DataManager::getInstance()->getUIName() + ".plist", engine::Variant(table));
    DataManager::getInstance()->resetDefaultConfigFiles();
    // The same display is set up again on the same scene. Its loading takes several frames, so the
    // app steps one more than kLoadingSteps before a label is asked for.
    hud->setupWithScene(scene);
    app.step(HUDLayer::kLoadingSteps + 1);
    EXPECT_EQ(shownBy(hud, [&] { hud->showDamageLabel(8, false, false, false, DAMAGE_TYPE_MELEE, at); }).numbers,
              Strings{"Num_reloaded.png 8"});
}

TEST_F(HudFeedbackTest, TheFirstComboHitBringsTheCounterInAndLaterHitsShakeItWhenNothingElseMovesIt) {
    HUDLayer* hud = loadedHud();
    ComboIndicator* counter = hud->getComboIndicator();
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->isVisible());
    hud->addCombo(false, 1);
    EXPECT_TRUE(counter->isVisible());
    EXPECT_EQ(counter->getString(), "1");
    EXPECT_EQ(counter->getPosition(), counter->getEnterStart()) << "the entrance starts, no shake";
    // This hit falls into the entrance: it changes the text but must add no action, or two motions
    // would compete for the counter's position.
    hud->addCombo(false, 2);
    EXPECT_EQ(counter->getString(), "2");
    EXPECT_EQ(counter->getNumberOfRunningActions(), 1u) << "no shake while the entrance runs";
    app.stepSeconds(counter->getEnterDuration() + 0.05);
    EXPECT_EQ(counter->getPosition(), counter->getEnterEnd());
    // With the entrance over, this hit does start a motion. The position is sampled during the
    // shake and after it, because a shake that ended off its place would let the counter drift
    // from hit to hit.
    hud->addCombo(false, 3);
    ASSERT_NE(counter->getActionByTag(ComboIndicator::kMotionTag), nullptr);
    app.stepSeconds(0.03);
    EXPECT_NE(counter->getPosition(), counter->getEnterEnd()) << "shaking";
    app.stepSeconds(0.2);
    EXPECT_EQ(counter->getPosition(), counter->getEnterEnd()) << "the shake comes back to its place";

    hud->showComboGrade(2, false);
    hud->stopCombo(false);
    EXPECT_FALSE(counter->isVisible());
    EXPECT_FALSE(hud->getComboGradeSprite()->isVisible());
}

TEST_F(HudFeedbackTest, AMirrorComboShowsNothingInAnAdventureAndTheSameCounterInADuel) {
    for (Mode mode : {Mode::Adventure, Mode::Duel}) {
        SCOPED_TRACE(mode == Mode::Duel ? "duel" : "adventure");
        HUDLayer* hud = loadedHud(mode);
        hud->addCombo(true, 4);
        hud->showComboGrade(1, true);
        const bool shown = mode == Mode::Duel;
        EXPECT_EQ(hud->getComboIndicator()->isVisible(), shown);
        EXPECT_EQ(hud->getComboGradeSprite()->isVisible(), shown);
        EXPECT_EQ(hud->getComboIndicator()->getString(), shown ? "4" : "0");
        // This hit makes the counter visible in both modes, so the mirror's stop has something to
        // hide. In an adventure it must leave the player's counter alone.
        hud->addCombo(false, 2);
        hud->stopCombo(true);
        EXPECT_EQ(hud->getComboIndicator()->isVisible(), !shown) << "a mirror stop hides it only in a duel";
    }
}

TEST_F(HudFeedbackTest, GradeFiveShowsTheSixthGradeSpriteAndRunsThePlaySSBanner) {
    HUDLayer* hud = loadedHud();
    ComboGradeSprite* grade = hud->getComboGradeSprite();
    ASSERT_EQ(grade->getGradeSprites().size(), 6u);
    hud->showComboGrade(5, false);
    // The grade is an index into the six sprites, counted from 0, and the sprites of the other
    // grades must be hidden.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(grade->getGradeSprites().at(i)->isVisible(), i == 5) << i;
    EXPECT_TRUE(grade->isVisible());
    EXPECT_FLOAT_EQ(grade->getScaleX(), 0.0f) << "it pops from nothing";
    EXPECT_EQ(lastRun(hud->getComboBonus()), "play_SS");
    EXPECT_TRUE(hud->getComboBonus()->isVisible());
    app.stepSeconds(0.45);
    EXPECT_FLOAT_EQ(grade->getScaleX(), 1.0f);
    hud->showComboGrade(0, false);
    EXPECT_EQ(lastRun(hud->getComboBonus()), "play_D");
    EXPECT_TRUE(grade->getGradeSprites().at(0)->isVisible());
}

TEST_F(HudFeedbackTest, ASingleKillEffectPlaysByKindAndASecondOneWaitsUntilItEnds) {
    HUDLayer* hud = loadedHud();
    struct Case {
        int kind;
        const char* timeline;
    };
    // The kinds are bits that may be combined: 1 | 4 = 5 plays the air kill and 2 | 4 = 6 the
    // perfect kill, so the poison bit 4 yields to either of them.
    for (const Case& c :
         {Case{1 | 4, "play_air_kill"}, Case{2 | 4, "play_perfect_kill"}, Case{4, "play_poison_kill"}}) {
        SCOPED_TRACE(c.timeline);
        hud->showKillEffect(c.kind);
        engine::Node* effect = hud->getChildByTag(HUDLayer::kSingleKillTag);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(lastRun(effect), c.timeline);
        // A call made while the effect shows is dropped, not queued: once the first has ended, no
        // node is left under the tag.
        hud->showKillEffect(1);
        EXPECT_EQ(hud->getChildByTag(HUDLayer::kSingleKillTag), effect) << "no second one while it shows";
        EXPECT_EQ(lastRun(effect), c.timeline);
        app.stepSeconds(1.1);
        EXPECT_EQ(hud->getChildByTag(HUDLayer::kSingleKillTag), nullptr) << "singleKillEffectEnd removed it";
    }
    hud->showKillEffect(0);
    EXPECT_EQ(hud->getChildByTag(HUDLayer::kSingleKillTag), nullptr);
}

TEST_F(HudFeedbackTest, ATripleThatIsAOneTurnKillPlaysBothBannersAndLowersTheCountOnce) {
    HUDLayer* hud = loadedHud();
    GameLayer* world = scene->getGameLayer();
    clearSounds();
    // The flag plays nothing by itself. It makes the one-turn banner follow when the running
    // banner ends, and it is cleared by then.
    hud->setIsOneTurnKill(true);
    hud->showMultiKillEffect(3);
    engine::Node* effect = hud->getChildByTag(HUDLayer::kMultiKillTag);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getLocalZOrder(), HUDLayer::kMultiKillZ);
    EXPECT_EQ(lastRun(effect), "play_triple");
    EXPECT_EQ(world->getKillEffectActiveCount(), 1);
    // A banner asked for before the first has ended takes over its node and timeline. The count
    // must stay at 1: the node is removed once, so counting it twice would leave the count above 0
    // for good.
    hud->showMultiKillEffect(4);
    EXPECT_EQ(hud->getChildByTag(HUDLayer::kMultiKillTag), effect) << "the node is reused";
    EXPECT_EQ(world->getKillEffectActiveCount(), 1);
    EXPECT_EQ(lastRun(effect), "play_quadra");

    // 1.6 seconds outlast one banner. The node stays for the one-turn banner, so the count is not
    // lowered until that one has ended too.
    app.stepSeconds(1.6);
    EXPECT_EQ(lastRun(effect), "play_one_turn");
    EXPECT_FALSE(hud->getIsOneTurnKill());
    EXPECT_EQ(world->getKillEffectActiveCount(), 1);
    app.stepSeconds(1.6);
    EXPECT_EQ(hud->getChildByTag(HUDLayer::kMultiKillTag), nullptr);
    EXPECT_EQ(world->getKillEffectActiveCount(), 0);
    EXPECT_EQ(sounds(), (Strings{"Triple_kill.mp3", "Fouth_kill.mp3", "Oneturnkill.mp3"}));

    hud->showMultiKillEffect(2);
    EXPECT_EQ(lastRun(hud->getChildByTag(HUDLayer::kMultiKillTag)), "play_double");
    EXPECT_EQ(sounds().back(), "Double_kill.mp3");
    // The double banner has to run out first; its node would otherwise still be found under the
    // tag and fail the null check for 1 and 6.
    app.stepSeconds(1.6);
    hud->showMultiKillEffect(1);
    hud->showMultiKillEffect(6);
    EXPECT_EQ(hud->getChildByTag(HUDLayer::kMultiKillTag), nullptr) << "only 0 and 2 to 5 have banners";
    hud->showMultiKillEffect(0);
    EXPECT_EQ(lastRun(hud->getChildByTag(HUDLayer::kMultiKillTag)), "play_one_turn");
}

TEST_F(HudFeedbackTest, WithTheKillSwitchOffNoKillEffectShowsAndTheCountNeverRises) {
    switches(true, false);
    HUDLayer* hud = loadedHud();
    hud->showKillEffect(2);
    hud->showMultiKillEffect(2);
    hud->showMultiKillEffect(0);
    EXPECT_EQ(hud->getChildByTag(HUDLayer::kSingleKillTag), nullptr);
    EXPECT_EQ(hud->getChildByTag(HUDLayer::kMultiKillTag), nullptr);
    // A banner that never shows has no end at which the count could be lowered, so the count must
    // not be raised for it either.
    EXPECT_EQ(scene->getGameLayer()->getKillEffectActiveCount(), 0);
}

}  // namespace
