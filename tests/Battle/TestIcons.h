/*
 * Builds a rage icon whose effects can be counted, so that a test can tell which effects a
 * fighter's trigger started. The factory fills the frame cache, hangs each part under the tag it
 * belongs to, and runs the icon's set-up last, when all the parts are in place. Every counted
 * override adds one to a plain integer and then calls the base class, so the real effect still
 * runs. The counts start at zero with each new object and are not reset here.
 */
#pragma once
// A commanded fighter's HUD icon built in code with every part its layout
// has (rage bar, rage button, flash, fire, action button), set up from a
// button description whose frames are put into the frame cache, and counting
// the effects the fighter's trigger starts.

#include <string>

#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/RageIconItem.h"
#include "Core/Widgets/RageClipBar.h"
#include "engine/base/Variant.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

// Counts calls, not animations that play: the counter goes up before the base method runs,
// whatever that method then decides to do.
class CountingActionButton : public AnimalActionButton {
public:
    static CountingActionButton* create() { return engine::createAndInit<CountingActionButton>(); }
    void startAssistenceAnim() override {
        ++assistenceAnims;
        AnimalActionButton::startAssistenceAnim();
    }
    void startAssistencePressAnim() override {
        ++assistencePressAnims;
        AnimalActionButton::startAssistencePressAnim();
    }
    int getAssistenceAnimCount() const { return assistenceAnims; }
    int getAssistencePressAnimCount() const { return assistencePressAnims; }

    int assistenceAnims = 0;
    int assistencePressAnims = 0;
};

class CountingIcon : public RageIconItem {
public:
    static CountingIcon* create() { return engine::createAndInit<CountingIcon>(); }

    // An icon with all its parts, set up for an animal with the rage skill
    // unless noRage.
    static CountingIcon* make(int animalId = 0, bool noRage = false) {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        // The cache is a shared singleton, so a frame is added only if its name is absent. A
        // second icon in the same run then finds all six names and adds nothing.
        for (const char* name : {"TestButton.png", "TestButton_press.png", "TestButton_disable.png", "TestFace.png",
                                 "TestFace_press.png", "TestFace_disable.png"})
            if (!cache->findSpriteFrameByName(name))
                cache->addSpriteFrame(engine::SpriteFrame::create("test.png", engine::Rect(0, 0, 60, 60)), name);
        CountingIcon* icon = create();
        RageClipBar* bar = RageClipBar::create();
        icon->addChild(bar, 0, kRageBarTag);
        engine::MenuItem* rage = engine::MenuItem::create();
        // The same tag is used again for the action button below. The two don't clash, because
        // each item sits in its own menu and the menus have different tags.
        rage->setTag(kButtonTag);
        icon->addChild(engine::Menu::createWithItems({rage}), 0, kRageMenuTag);
        icon->addChild(engine::Node::create(), 0, kFlashTag);
        icon->addChild(engine::Sprite::create(), 0, kFireTag);
        CountingActionButton* button = CountingActionButton::create();
        button->setTag(kButtonTag);
        icon->addChild(engine::Menu::createWithItems({button}), 0, kActionMenuTag);
        // Both button names point at the same frames, so the icon finds its pictures whether
        // noRage is true or false.
        const engine::VariantMap desc{{"ButtonName", "TestButton"},
                                      {"NoRageButtonName", "TestButton"},
                                      {"AnimalFaceName", "TestFace"},
                                      {"LabelName", "TestNumber"},
                                      {"LabelWidth", 10},
                                      {"LabelHeight", 14}};
        icon->setupIconItem(desc, 0, animalId, noRage);
        return icon;
    }

    void playRageUpEffect() override {
        ++rageUps;
        RageIconItem::playRageUpEffect();
    }
    void playRageEffect() override {
        ++rageEffects;
        RageIconItem::playRageEffect();
    }
    void playRageReleaseEffect() override {
        ++rageReleases;
        RageIconItem::playRageReleaseEffect();
    }
    void playDeadEffect() override {
        ++deadEffects;
        RageIconItem::playDeadEffect();
    }
    int getRageUpCount() const { return rageUps; }
    int getRageEffectCount() const { return rageEffects; }
    int getRageReleaseCount() const { return rageReleases; }
    int getDeadEffectCount() const { return deadEffects; }

    int rageUps = 0;
    int rageEffects = 0;
    int rageReleases = 0;
    int deadEffects = 0;
};
