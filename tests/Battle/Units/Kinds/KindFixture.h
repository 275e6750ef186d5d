#pragma once
// Fighter kinds in the combat world: their sprites record the animations
// asked for and report the frame counts a test gives; skills are rows of
// the skill list whose animation keys name those counts.

#include <string>

#include "Battle/Effects/Bullets/CombatWorldFixture.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/CharacterCrusherAttack.h"
#include "Battle/Units/CharacterMage.h"
#include "Battle/Units/CharacterNinja.h"
#include "Battle/Units/CharacterTeleport.h"
#include "Battle/Units/CharacterWarrior.h"

class WarriorSprite : public RecordingSprite<CharacterWarrior> {
public:
    static WarriorSprite* create() { return engine::createAndInit<WarriorSprite>(); }
    void playDashAnim() override { calls.push_back("dash"); }
};

class MageSprite : public RecordingSprite<CharacterMage> {
public:
    static MageSprite* create() { return engine::createAndInit<MageSprite>(); }
    void playWaitAnim() override { calls.push_back("wait"); }
};

class NinjaSprite : public RecordingSprite<CharacterNinja> {
public:
    static NinjaSprite* create() { return engine::createAndInit<NinjaSprite>(); }
    void playJumpAnim() override { calls.push_back("jump"); }
    void playJumpBackAnim() override { calls.push_back("jump back"); }
    int getJumpAnimFrameCount() override { return jumpFrames; }
    int getJumpBackAnimFrameCount() override { return jumpBackFrames; }
    int jumpFrames = 10;
    int jumpBackFrames = 5;
};

class TeleportSprite : public RecordingSprite<CharacterTeleport> {
public:
    static TeleportSprite* create() { return engine::createAndInit<TeleportSprite>(); }
    void playTeleportAnim() override { calls.push_back("teleport"); }
    void playTeleportBackAnim() override { calls.push_back("teleport back"); }
    int getTeleportAnimFrameCount() override { return teleportFrames; }
    int getTeleportBackAnimFrameCount() override { return teleportBackFrames; }
    int teleportFrames = 3;
    int teleportBackFrames = 4;
};

class CrusherSprite : public RecordingSprite<CharacterCrusherAttack> {
public:
    static CrusherSprite* create() { return engine::createAndInit<CrusherSprite>(); }
    void playDashAnim() override { calls.push_back("dash"); }
    void playDashStartAnim() override { calls.push_back("dash start"); }
    int getDashStartAnimFrameCount() override { return dashStartFrames; }
    int dashStartFrames = 2;
};

// A trigger that counts its uses.
class CountingTrigger : public BehaviourTriggerAI {
public:
    static CountingTrigger* create() { return engine::createAndInit<CountingTrigger>(); }
    void setTriggerUsed() override { ++uses; }
    int uses = 0;
};

class KindFixture : public CombatWorldFixture {
protected:
    // A skill row of the given class whose animation key is its name.
    static VariantMap skill(const std::string& key, const std::string& className = "RunningSkill") {
        VariantMap row;
        row["SkillAnimKey"] = key;
        row["SkillClass"] = className;
        return row;
    }
    // A row with the skills named (the last one the rage skill) and the
    // kind's own keys.
    static VariantMap kindRow(std::initializer_list<const char*> skills, VariantMap keys = {}) {
        VariantMap row = std::move(keys);
        VariantList list;
        for (const char* key : skills) list.push_back(skill(key));
        row["SkillList"] = list;
        row["CurrentSkillID"] = 0;
        row["RageSkillID"] = static_cast<int>(list.size()) - 1;
        return row;
    }
    // A kind B with its sprite S set up from the row, Idle at home, with a
    // counting trigger, its skill animations of `frames` frames each.
    template <class B, class S = RecordingSprite<Character>>
    B* kind(bool mirror, float x, VariantMap row, int position = 0, int frames = 5) {
        B* brain = addFighter<B, S>(mirror, x, position);
        auto* trigger = CountingTrigger::create();
        trigger->setOwnerBrain(brain);
        trigger->setGameLayer(world);
        _triggers.pushBack(trigger);
        brain->setMainBehaviourTrigger(trigger);
        for (const Variant& entry : engine::lookup(row, "SkillList").asList())
            logOf(brain)->skillFrames[engine::lookup(entry.asMap(), "SkillAnimKey").asString()] = frames;
        brain->setupWithProp(row);
        brain->startIdleState();
        return brain;
    }
    static int uses(Brain* brain) { return static_cast<CountingTrigger*>(brain->getMainBehaviourTrigger())->uses; }
    // The skill animations played, in order.
    template <class S = RecordingSprite<Character>>
    static std::vector<std::string> skillAnims(Brain* brain) {
        std::vector<std::string> anims;
        for (const std::string& call : logOf(brain)->calls)
            if (call.rfind("skill ", 0) == 0) anims.push_back(call.substr(6));
        return anims;
    }
    b2Fixture* wallFixture() const {
        for (b2Body* body = world->getWorld()->GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
                if (f->GetFilterData().categoryBits & COLLISION_WALL) return f;
        return nullptr;
    }
    // Frames until the fighter leaves the state, at most `limit`; the count.
    int framesIn(Brain* brain, BrainState state, int limit = 500) {
        int n = 0;
        while (brain->getCurrentBrainState() == state && n < limit) {
            world->frame();
            ++n;
        }
        return n;
    }

private:
    engine::RefVector<BehaviourTrigger> _triggers;
};
