#pragma once
// The running hub of the daily-return screens over tables the test writes
// (achievements, daily quests, texts), the shipped layouts, a thread-less
// transport whose requests the test reads and whose replies it queues, and
// a recording level-up pad.

#include <string>
#include <vector>

#include "Core/Frame/LevelUpSetup.h"
#include "Core/LabelText.h"
#include "Core/Widgets/ClipBar.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "UIScene/BattleGroup/HubScreenFixture.h"
#include "UIScene/Economy/AchievementScroll.h"
#include "UIScene/Economy/EconomyLoaders.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/TimelineManager.h"

namespace rewardtest {

using namespace hubtest;

// The level-up pad, recording the experience it was shown with.
class BaseLevelup : public engine::Layer, public LevelUpSetup {
public:
    static BaseLevelup* create() { return engine::createAndInit<BaseLevelup>(); }
    void setupWithDelegate(UILayer* delegate, int exp) override {
        _delegate = delegate;
        opened().push_back("level up at " + std::to_string(exp));
    }
    void okPress() {
        if (_delegate) _delegate->levelUpOkPress();
    }

private:
    UILayer* _delegate = nullptr;
};

// An achievement row: thresholds, one description and one reward per tier
// (rewards as [type, count, material id]).
inline VariantMap achievementRow(const std::string& name, VariantList thresholds, int descriptions,
                                 const std::vector<std::vector<int>>& rewards, bool accumulates = true) {
    VariantList texts, bonuses;
    for (int i = 0; i < descriptions; ++i) texts.push_back(name + "_DES_" + std::to_string(i));
    for (const auto& reward : rewards)
        bonuses.push_back(VariantMap{{"BonusType", reward[0]}, {"BonusNum", reward[1]}, {"BonusID", reward[2]}});
    return VariantMap{{"AchievementTitle", name + "_TITLE"},
                      {"AchievementRequire", thresholds},
                      {"AchievementDesArray", texts},
                      {"AchievementBonusArray", bonuses},
                      {"IsAccumulation", accumulates}};
}

inline VariantMap questRow(int id, int require, int bonusType, int bonusValue, int go) {
    return VariantMap{{"QuestID", id},
                      {"QuestTitle", "QUEST_TITLE_" + std::to_string(id)},
                      {"QuestDes", "QUEST_DES_" + std::to_string(id)},
                      {"QuestRequire", require},
                      {"QuestBonusType", bonusType},
                      {"QuestBonusValue", bonusValue},
                      {"QuestGo", go},
                      {"QuestType", 0}};
}

class RewardTest : public HubScreenTest {
protected:
    void SetUp() override {
        HubScreenTest::SetUp();
        // The go targets of other screens stand in from fixtures/, ahead of
        // the shipped layouts.
        std::vector<std::string> paths = files().getSearchPaths();
        paths.insert(paths.begin() + 1, std::string(GAME_SOURCE_DIR) + "/tests/UIScene/Economy/Rewards/fixtures/");
        files().setSearchPaths(paths);
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        // The home page, which the calendar and the board close into.
        registerEconomyLoaders(library);
        library->registerNodeLoader("BaseLevelup", Loader<BaseLevelup>::loader());
        engine::SimpleAudioEngine::getInstance()->reset();
        for (const char* frame : {"Daily_background.png", "vip_2_double.png", "loginbonus_icon_gold.png",
                                  "loginbonus_icon_exp.png", "UI_Home_notice_icon_3.png"})
            addFrame(frame);
        VariantMap texts;
        for (const char* key : {"TIME_DAY", "TIME_HOUR", "TIME_MINUTE"}) texts[key] = VariantMap{{"en", key}};
        for (int tier = 0; tier < 4; ++tier) {
            const std::string key = "A_DES_" + std::to_string(tier);
            texts[key] = VariantMap{{"en", "tier " + std::to_string(tier)}};
        }
        writeTable("LocalizationList.plist", texts);
        AchievementManager::getInstance()->setupAchievementStep({});
        AchievementManager::getInstance()->setupRewardStep({});
        DailyQuestManager::getInstance()->setupQuestInfoList({});
        net->setupGameNoticeList({});
        // Every tutorial branch at step 0.
        status(VariantMap{{"tutoriallist", VariantList(12, Variant(0))}});
        PlayerManager::getInstance()->monthlyCardEnabled = true;
        scenes->setNeedShowBonus(false);
    }
    void TearDown() override {
        PlayerManager::getInstance()->monthlyCardEnabled = true;
        HubScreenTest::TearDown();
    }

    // Replies are taken by the page's per-frame poll.
    void reply(_MsgEnum id, const std::string& body) {
        queueReply(id, body);
        app.step();
    }
    template <class T>
    T* page(int tag = UI_TAG_LAYER) const {
        return dynamic_cast<T*>(scene->getChildByTag(tag));
    }
    static std::string timeline(engine::Node* root) {
        auto* timelines = root ? engine::TimelineManager::fromNode(root) : nullptr;
        return timelines ? timelines->getLastRunTimelineName() : "<none>";
    }
    static std::string text(engine::Node* parent, int tag) { return LabelText::get(parent->getChildByTag(tag)); }
    static bool shown(engine::Node* parent, int tag) {
        engine::Node* node = parent->getChildByTag(tag);
        return node && node->isVisible();
    }
    // Which reward children of a pad are visible, in tag order.
    static std::vector<int> shownTags(engine::Node* pad, int first, int last) {
        std::vector<int> tags;
        for (int tag = first; tag <= last; ++tag)
            if (shown(pad, tag)) tags.push_back(tag);
        return tags;
    }
    static float barRate(engine::Node* pad, int tag) {
        auto* bar = dynamic_cast<ClipBar*>(pad->getChildByTag(tag));
        if (!bar || !bar->getContentSp()) return -1.0f;
        return (bar->getContentSp()->getPositionX() - bar->getContentOffsetX()) / bar->getMaxContentOffset();
    }
    // The row position of a pad (0 first).
    static int positionOf(const AchievementScroll* list, int tag) {
        engine::Node* pad = list->getPad(tag);
        if (!pad) return -1;
        return static_cast<int>((pad->getPositionX() - list->getPadPosX()) / list->getPadGap() + 0.5f);
    }
    static std::vector<std::string> soundsHeard() {
        std::vector<std::string> files;
        for (const auto& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            files.push_back(event.file);
        return files;
    }
    // Runs the last started timeline of the node to its end.
    void finishTimeline(engine::Node* root, float seconds = 1.2f) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) + 2; ++frame) app.step();
        (void)root;
    }
};

}  // namespace rewardtest
