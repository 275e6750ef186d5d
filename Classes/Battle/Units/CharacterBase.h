#pragma once
// The visible fighter: a sprite showing the fighter's own frames, with its
// sprite parts as children, and the whole animation set of its description
// row. Every state switch stops the running tag-27 animation, runs the
// stored one and is passed on to each part, so fighter and parts play the
// same state together. The colour setter tints the parts only.
//
// Frame names: animation N of the row uses the stem N + "_" + the row's
// "RealPartName"; the sheet is the idle name's text before its first '_',
// then "_" RealPartName ".plist".
//
// Ownership: made by GameFactory; its holder (the battle layer) retains it.
// It holds one reference to each animation and to each part, the parts also
// being its children. Main thread only.

#include <map>
#include <string>

#include "Battle/Units/CharacterAnimation.h"
#include "Battle/Units/CharacterPart.h"
#include "engine/base/LiveCount.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

class CharacterBase : public engine::Sprite {
public:
    static CharacterBase* create();

    // host and isMirror are for the derived sprites; spawnIndex picks the
    // spawn variant.
    virtual void setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex);
    virtual void setupCharacterPart(const engine::VariantMap& row, engine::VariantList& equipment, int spawnIndex);
    virtual engine::VariantList& getEquipmentArray() { return _equipmentArray; }
    virtual void tick(float dt);
    virtual void playIdleAnim();
    virtual void playBehitAnim();
    virtual void playMagnetAnim();
    // An unknown key stops the running animation and starts none.
    virtual void playSkillAnim(std::string& key);
    virtual void playSpIdleAnim();
    virtual void playWalkForwardAnim();
    virtual void playWalkBackwardAnim();
    virtual void playDeadEndAnim();
    virtual void playDeadRiseAnim();
    virtual void playDeadFallAnim();
    virtual void playFloatRiseAnim();
    virtual void playFloatFloatAnim();
    virtual void playFloatFallAnim();
    virtual void playFloatEndAnim();
    virtual void playKnockbackRiseAnim();
    virtual void playKnockbackFallAnim();
    virtual void playKnockbackEndAnim();
    virtual void playFreezeAnim();
    // Frames of one pass; 0 for an animation the row did not define.
    virtual int getBehitAnimFrameCount();
    virtual int getDeadEndAnimFrameCount();
    virtual int getIdleAnimFrameCount();
    virtual int getSpIdleAnimFrameCount();
    virtual int getSpawnAnimFrameCount();
    virtual int getFloatEndFrameCount();
    virtual int getKnockbackEndFrameCount();
    virtual int getSkillAnimFrameCount(std::string& key);

    // Passes the colour to every part; the fighter's own frames keep theirs.
    void setColor(const engine::Color3B& color) override;

    const std::string& getRealPartName() const { return _realPartName; }
    const engine::RefVector<CharacterPart>& getParts() const { return _parts; }
    // The stored animation of a state (null when unset).
    engine::Action* getStateAnimation(CharacterAnimation::State state) const { return _animations[state].get(); }
    engine::Action* getSkillAnimation(const std::string& key) const;
    // The part class that goes with a fighter class; "" when it has none.
    static std::string partClassName(const std::string& characterClassName);

protected:
    // The animation of stem row[key] + "_" + the real part name, tag 27;
    // null when the row lacks the key.
    engine::Action* buildOwnAnimation(const engine::VariantMap& row, const std::string& key, bool loop) const;
    void playState(CharacterAnimation::State state);
    // Calls op on every part of the part kind P (parts of another kind are
    // skipped).
    template <class P>
    void forEachPart(void (P::*op)()) {
        for (CharacterPart* part : _parts)
            if (auto* kind = dynamic_cast<P*>(part)) (kind->*op)();
    }

private:
    std::array<engine::RefPtr<engine::Action>, CharacterAnimation::kStateCount> _animations;
    std::map<std::string, engine::RefPtr<engine::Action>> _skillAnimations;
    std::string _realPartName;
    engine::RefVector<CharacterPart> _parts;
    engine::VariantList _equipmentArray;

private:
    engine::LiveCount<CharacterBase> _liveCount;  // the soak's leak check
};
