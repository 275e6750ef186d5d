#pragma once
// One drawn piece of a fighter (a head, a weapon): a child sprite of its
// CharacterBase that plays the fighter's state animations from the same
// description row, under frame names of its own part name and the skin it
// wears. The fighter forwards every switch and every colour; the part's own
// hit flash is not used by the fighter.
//
// Ownership: made through GameFactory by the fighter, which holds it in its
// parts list and as a child. The part holds one reference to each of its
// animations. Main thread only.

#include <cstdint>
#include <map>
#include <string>

#include "Battle/Units/CharacterAnimation.h"
#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

class CharacterPart : public engine::Sprite {
public:
    static CharacterPart* create();

    // animName + "_" + part name + "_" + equipment; adds the sheet of that
    // stem (its text before the first '_', then "_" part "_" equipment
    // ".plist") to the sprite-frame cache unless the sheet name is not plain.
    // The answer is the part's own buffer, good until the next call: a part
    // names some twenty stems while it is set up.
    virtual const std::string& generatePartFullName(const std::string& animName, const std::string& equipment);
    virtual void setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                               int spawnIndex);
    virtual void playHitFlash();
    virtual void tick(float dt);
    // Each stops the part's tag-14 action and runs the stored animation; an
    // unset one starts nothing. The spawn runs alone, without a call-back.
    virtual void playSpawnAnim();
    virtual void playIdleAnim();
    virtual void playBehitAnim();
    virtual void playMagnetAnim();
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

    const std::string& getPartName() const { return _partName; }
    // The stored animation of a state (null when unset), for the kinds and tests.
    engine::Action* getStateAnimation(CharacterAnimation::State state) const { return _animations[state].get(); }
    engine::Action* getSkillAnimation(const std::string& key) const;

protected:
    // The animation of stem generatePartFullName(row[key], equipment), tag
    // 14; null when the row lacks the key.
    engine::Action* buildPartAnimation(const engine::VariantMap& row, const std::string& key,
                                       const std::string& equipment, bool loop);
    void playState(CharacterAnimation::State state);

private:
    std::string _partName;
    std::string _fullName;
    // The sheet the part last found loaded, in the frame cache's generation
    // then: while that stays, the sheet stays loaded, so the part's other
    // animations of it look no sheet up.
    struct LoadedSheet {
        std::string piece;
        std::string partName;
        std::string equipment;
        uint64_t generation = 0;
        bool valid = false;
    };
    LoadedSheet _loadedSheet;
    std::array<engine::RefPtr<engine::Action>, CharacterAnimation::kStateCount> _animations;
    std::map<std::string, engine::RefPtr<engine::Action>> _skillAnimations;
    int _hitFlashCount = 0;
    bool _hitFlashOn = false;
};
