#pragma once
// The fighter fixture with a battle world whose turn counts and combos the
// test sets and which holds the leader skills the test builds, fighters with
// their own BrainIDs, and the skill-number table the effects read.

#include <string>
#include <vector>

#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Units/Fighter/FighterFixture.h"
#include "Battle/Units/GameFactory.h"
#include "Core/RandomSource.h"

class EffectsWorld : public FighterWorld {
public:
    static EffectsWorld* create() { return engine::createAndInit<EffectsWorld>(); }

    void setTurnCount(bool isMirror, int count) { (isMirror ? _mirrorTurnCount : _normalTurnCount) = count; }
    void setCombo(bool isMirror, int combo) { (isMirror ? _mirrorComboCount : _normalComboCount) = combo; }
    void addLeaderSkill(LeaderSkill* skill) { registerLeaderSkill(skill); }

    int dropHealth(engine::Vec2, bool) override {
        ++healthBalls;
        return 1;
    }
    int dropBomb(Brain* owner, engine::Vec2, b2Vec2 velocity, VariantMap bulletDesc) override {
        bombs.push_back({owner, velocity, std::move(bulletDesc)});
        return 1;
    }

    struct Bomb {
        Brain* owner;
        b2Vec2 velocity;
        VariantMap bulletDesc;
    };
    int healthBalls = 0;
    std::vector<Bomb> bombs;
};

// A fighter that keeps every hit it receives (with how many buff effects it
// showed then) before taking it as any fighter does.
class EffectsBrain : public TestBrain {
public:
    static EffectsBrain* create() { return engine::createAndInit<EffectsBrain>(); }
    void receieveCombatInfo(CombatInfo& hit) override {
        hits.push_back(hit);
        buffVfxAtHit.push_back(buffVfxCount());
        TestBrain::receieveCombatInfo(hit);
    }
    void addExtraHealthDropRate(int rate) override {
        healthDropRates.push_back(rate);
        TestBrain::addExtraHealthDropRate(rate);
    }
    void receieveCombatResult(CombatResultInfo& result) override {
        ++answers;
        TestBrain::receieveCombatResult(result);
    }
    // A health-ball chance of this fighter's own hits.
    void addOwnHealthDrop(int chance) { _extraHealthDrops.push_back(Variant(chance)); }
    std::vector<CombatInfo> hits;
    std::vector<std::size_t> buffVfxAtHit;
    int answers = 0;
    std::vector<int> healthDropRates;
};

class EffectsFixture : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        RandomSource::getInstance()->reset();
        useEffectsWorld();
    }

    void TearDown() override {
        RandomSource::getInstance()->reset();
        FighterFixture::TearDown();
    }

    void useEffectsWorld() {
        world->release();
        auto* effects = EffectsWorld::create();
        effects->retain();
        effects->setHudLayer(hud);
        effects->log = &log;
        world = effects;
    }
    EffectsWorld* effectsWorld() const { return static_cast<EffectsWorld*>(world); }

    // An Idle fighter of that side in the world, with its own BrainID, the
    // given life, cost 5 and 5 action points of provision, rebuilt; its
    // trigger is the given one or an AI trigger.
    EffectsBrain* fighter(bool mirror, float life = 1000.0f, BehaviourTrigger* trigger = nullptr) {
        auto* character = TestCharacter::create();
        character->log = &log;
        character->setGameLayer(world);
        character->setPosition(100.0f, 50.0f);
        world->addChild(character, 0);
        auto* brain = EffectsBrain::create();
        brain->log = &log;
        brain->setCharacter(character);
        character->setBrain(brain);
        brain->setIsMirror(mirror);
        brain->setBrainID(_nextID++);
        if (!trigger) trigger = BehaviourTriggerAI::create();
        trigger->setOwnerBrain(brain);
        trigger->setGameLayer(world);
        world->addTrigger(trigger);
        brain->setMainBehaviourTrigger(trigger);
        brain->setAuxiBehaviorTrigger(nullptr);
        brain->setIsAlive(true);
        brain->setHomeX(100.0f);
        brain->setMaxHomeWaitFrame(100000);
        brain->setState(BRAIN_STATE_IDLE);
        world->addFighter(brain);
        setAttributes(brain, life, 5.0f);
        return brain;
    }
    // A normal-side fighter commanded by a button with its icon.
    EffectsBrain* commanded(bool mirror = false) {
        auto* trigger = BehaviourTriggerButton::create();
        RageIconItem* icon = CountingIcon::make();
        world->addChild(icon);
        trigger->setIconItem(icon);
        return fighter(mirror, 1000.0f, trigger);
    }
    static AnimalActionButton* buttonOf(Brain* brain) {
        return static_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger())->getIconItem()->getActionButton();
    }

    // The end of one side's turn as the world counts it for the buffs, then
    // one step of every fighter given, so what ran out leaves.
    void endTurn(bool mirrorSide) {
        world->setTurn(mirrorSide ? TURN_STATE_MIRROR : TURN_STATE_NORMAL);
        world->startBuffState();
    }
    static void step(std::initializer_list<Brain*> brains, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            for (Brain* brain : brains) brain->tick(kFrame);
    }

    // Skill numbers of animal row 0: number i is values[i] at every level.
    void writeSkillNumbers(const std::vector<float>& values) {
        VariantList numbers;
        for (float value : values) numbers.push_back(VariantList{VariantMap{{"level", 999}, {"InitValue", value}}});
        writeTable("SkillAttributeList.plist", VariantList{numbers});
    }

    // The lines of the HUD journal, in order.
    const std::vector<std::string>& journal() const { return hud->getJournal(); }
    int journalCount(const std::string& line) const {
        int n = 0;
        for (const std::string& entry : hud->getJournal()) n += entry == line;
        return n;
    }

    // One effect description of the class every fighter can draw.
    static VariantMap effect(const char* name) { return VariantMap{{"VfxClassName", "LocalVfx"}, {"Name", name}}; }

    static constexpr float kFrame = 1.0f / 60.0f;

private:
    int _nextID = 1;
};
