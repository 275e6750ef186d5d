#pragma once
// The result page every mode shares: victory stars, experience, feat and
// perfect-kill numbers, the earned gold counted up with its bonuses, the
// player's level-up pad when a level was gained, then the loot chests opened
// one after the other, and finally a wait for the tap that leaves. It credits
// nothing: the settlement has done that before the page is set up.
//
// The sequence runs on the page's own timelines and the call-backs its
// layout fires (bound for the page itself as target):
//   stars ("starOver") -> "play_page_one" -> "pageOneEnd" ->
//   "play_page_one_exit" -> "pageOneExitEnd" -> "play_prepare_coin" ->
//   "perfectCoinOver" (or "prepareCoinOver") -> "play_facebook_coin" (only
//   with Facebook gold) -> "facebookCoinOver" -> "play_prepare_later" ->
//   "prepareEnd" -> level-up pad -> chest row "play_enter" -> chests ->
//   finished; after the tap "play_exit" -> "exitOver" -> exited.
// A short page (challenge, rift, sweep) skips the first page of numbers.
//
// Children by tag: 0 star pad, 1 gold, 2 feat, 3 experience, 6 the hint to
// tap, 7 the chest row, 20 and 31 perfect-kill gold, 21 and 32 Facebook gold,
// 30 perfect-kill count, 100 the level-up pad while shown.
//
// The gold count-up moves by max(1, difference / stepCount) a frame and
// never passes its target. At most the row's fourteen chests are shown;
// later entries were credited but are not shown. An entry too short for its
// goods is left out with a log line.
//
// Ownership: built inside a holder's layout (child tag 0); the scene is not
// owned; the chest contents are a copy. Main thread only.

#include <string>

#include "Core/Frame/UILayer.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ResultBox;
class ResultBoxTab;
class ResultScene;
class ResultVictoryStar;

class BaseResult : public UILayer, public engine::LayoutSelectorResolver {
public:
    enum ChildTag {
        kStarTag = 0,
        kGoldTag = 1,
        kFeatTag = 2,
        kExpTag = 3,
        kHintTag = 6,
        kBoxTabTag = 7,
        kPerfectGoldTag = 20,
        kFacebookGoldTag = 21,
        kPerfectKillTag = 30,
        kPerfectGoldTag2 = 31,
        kFacebookGoldTag2 = 32,
        kLevelUpTag = 100,
    };
    static constexpr int kDefaultStepCount = 20;
    static constexpr const char* kLevelUpFile = "Base_PlayerLevelUp_%s.uilx";

    static BaseResult* create();
    bool init() override;

    using UILayer::setupWithScene;
    // The full page.
    void setupWithScene(ResultScene* scene, int exp, int gold, int perfectGold, int facebookGold, int feat, int star,
                        int perfectKill, const engine::VariantList& items);
    // The short page: no perfect-kill or Facebook numbers, no first page.
    void setupWithScene(ResultScene* scene, int exp, int gold, int feat, int star, const engine::VariantList& items);

    void playStar();
    void arrangeStar();

    // --- the steps of the sequence
    void starOver();
    void startItemState();
    void boxTabEnterFinish();
    void startOpenBox();
    void boxOpenFinish();
    void playClickNext();
    void hideClickNext();
    void playExit();
    void levelupOver();
    void levelUpOkPress() override;

    virtual bool getIsFinised() const { return _isFinised; }
    virtual void setIsFinised(bool value) { _isFinised = value; }
    virtual bool getIsExit() const { return _isExit; }
    virtual void setIsExit(bool value) { _isExit = value; }
    virtual int getstepCount() const { return _stepCount; }
    virtual void setstepCount(int value) { _stepCount = value; }

    void update(float dt) override;

    // --- state, for the holders and tests
    ResultScene* getResultScene() const { return _resultScene; }
    int getGoldShown() const { return _goldShown; }
    int getGoldTarget() const { return _goldTarget; }
    int getGoldStep() const { return _goldStep; }
    int getExpBefore() const { return _expBefore; }
    int getStarCount() const { return _starCount; }
    int getBoxIndex() const { return _boxIndex; }
    bool isShortPage() const { return _shortPage; }
    // The entries shown (at most fourteen); empty once the page has exited.
    const engine::VariantList& getItems() const { return _items; }
    ResultBoxTab* getBoxTab() const;
    ResultBox* getBox(int index) const;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    // Whether the page can show the entry's goods: a list of the ItemType,
    // the chest kind and as many goods as the type has.
    static bool isShowableEntry(const engine::Variant& entry);

private:
    void runPageTimeline(const char* name);
    ResultVictoryStar* starPad() const;
    int boxCount() const;
    // max(1, (target - shown) / stepCount).
    int stepTowards(int target) const;
    void setLabel(int tag, int value);
    void setupBox(ResultBox* box, const engine::VariantList& entry);
    void pageOneEnd();
    void pageOneExitEnd();
    void prepareCoinOver();
    void perfectCoinOver();
    void facebookCoinOver();
    void prepareEnd();
    void exitOver();

    ResultScene* _resultScene = nullptr;
    int _expBefore = 0;
    int _starCount = 0;
    int _boxIndex = 0;
    engine::VariantList _items;
    int _goldShown = 0;
    int _baseGold = 0;
    int _perfectGold = 0;
    int _facebookGold = 0;
    int _goldTarget = 0;
    int _goldStep = 0;
    int _perfectKill = 0;
    bool _isFinised = false;
    bool _isExit = false;
    int _stepCount = kDefaultStepCount;
    bool _shortPage = false;
};
