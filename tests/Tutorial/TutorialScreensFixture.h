#pragma once
// The tutorial over a hub (a UIScene with a navigator and no layouts of its
// own: an opener that runs logs the layout it could not read) or over a
// battle (a GameScene whose world answers recording fighters by position).

#include <map>
#include <string>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Core/Frame/UILayer.h"
#include "Tutorial/TutorialGuide.h"
#include "TutorialFixture.h"
#include "UIScene/UIScene.h"
#include "UIScene/UISceneModule.h"
#include "engine/layout/LayerLoader.h"

class RecordingBrain : public Brain {
public:
    static RecordingBrain* create() { return engine::createAndInit<RecordingBrain>(); }
    void startAttackState() override { ++attacks; }
    void startRageAttackState() override { ++rageAttacks; }
    int attacks = 0;
    int rageAttacks = 0;
};

class RecordingTriggerButton : public BehaviourTriggerButton {
public:
    static RecordingTriggerButton* create() { return engine::createAndInit<RecordingTriggerButton>(); }
    void enableRageEffect() override { ++rageEffects; }
    int rageEffects = 0;
};

class RecordingWorld : public GameLayer {
public:
    static RecordingWorld* create() { return engine::createAndInit<RecordingWorld>(); }
    Brain* findBrainByPosID(int position, bool isMirror) override {
        if (isMirror) return nullptr;
        auto it = fighters.find(position);
        return it == fighters.end() ? nullptr : it->second.get();
    }
    RecordingBrain* addFighter(int position) {
        engine::RefPtr<RecordingBrain> brain(RecordingBrain::create());
        fighters[position] = brain;
        return brain.get();
    }
    std::map<int, engine::RefPtr<RecordingBrain>> fighters;
};

class PlainHubPage : public UILayer {
public:
    static PlainHubPage* create() { return engine::createAndInit<PlainHubPage>(); }
};

template <class Made>
class MadeLoader : public engine::LayerLoader {
public:
    static MadeLoader* loader() {
        auto* made = new MadeLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return Made::create(); }
};

class TutorialScreensFixture : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        UISceneModule::registerLoaders();
    }

    UIScene* useHub() {
        hub = UIScene::create();
        app.runScene(hub);
        scenes->setNowScene(hub);
        auto* nav = PlainHubPage::create();
        hub->setNavLayer(nav);
        hub->addChild(nav, UIScene::kNavigatorZ, UI_TAG_NAVIGATOR);
        app.log().clear();
        return hub;
    }
    GameScene* useBattle() {
        battle = GameScene::create();
        battleHold = engine::RefPtr<GameScene>(battle);
        world = RecordingWorld::create();
        battle->setGameLayer(world);
        battle->addChild(world);
        // Not run: the battle would build its own world when it starts.
        scenes->setNowScene(battle);
        return battle;
    }
    template <class Page = PlainHubPage>
    Page* putOnHub(int tag) {
        Page* page = Page::create();
        page->setupWithScene(hub);
        hub->addChild(page, tag == UI_TAG_DIALOG ? UIScene::kDialogZ : 0, tag);
        return page;
    }
    // The page on the now-scene (the hub or the battle).
    engine::Node* shown() const {
        engine::Scene* now = scenes->getNowScene();
        return now ? now->getChildByTag(TutorialManager::kPageTag) : nullptr;
    }
    // Presses the shown guide's button without a touch (the battle is not run).
    void pressDirectly() {
        engine::Node* page = shown();
        engine::Node* menu = page ? page->getChildByTag(1) : nullptr;
        engine::Ref* button = menu && !menu->getChildren().empty() ? menu->getChildren().at(0) : nullptr;
        if (auto* guide = dynamic_cast<TutorialTouchGuide*>(page))
            guide->limitPress(button);
        else if (auto* guide = dynamic_cast<TutorialDialogGuide*>(page))
            guide->limitPress(button);
    }
    // The opener of that layout ran (it could not read the file).
    bool opened(const std::string& stem) { return app.log().contains(stem + "_" + kUi + ".uilx"); }

    UIScene* hub = nullptr;
    engine::RefPtr<GameScene> battleHold;
    GameScene* battle = nullptr;
    RecordingWorld* world = nullptr;
};
