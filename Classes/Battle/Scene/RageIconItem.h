#pragma once
// A commanded fighter's icon ("Elm_RageIconItem.uilx"), built by the fighter
// set-up into the battle world's icon node: the rage bar (child tag 0, a
// RageClipBar), a menu (tag 1) holding the rage button (tag 0), the rage-up
// flash (tag 2), the rage-ready fire (tag 3) and a menu (tag 4) holding the
// AnimalActionButton (tag 0); while the release effect plays, its sprite
// (tag 50). The fighter's button trigger polls the buttons and starts the
// effects; the icon decides nothing.
//
// Ownership: built by the layout reader; the parts are its children, the
// pointers kept here are not extra references. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

namespace engine {
class MenuItem;
}
class AnimalActionButton;
class RageClipBar;

class RageIconItem : public engine::Sprite {
public:
    static constexpr int kRageBarTag = 0;
    static constexpr int kRageMenuTag = 1;
    static constexpr int kFlashTag = 2;
    static constexpr int kFireTag = 3;
    static constexpr int kActionMenuTag = 4;
    static constexpr int kButtonTag = 0;
    static constexpr int kReleaseTag = 50;
    static constexpr float kFireDelay = 1.0f / 15.0f;
    static constexpr float kFlashSeconds = 0.5f;

    static RageIconItem* create();

    // Binds the parts and builds the action button; without the animal's
    // rage skill, or with noRage (duel, rift and challenge battles), the
    // fire, the rage bar and the rage button stay hidden.
    void setupIconItem(const engine::VariantMap& buttonDesc, int animalType, int animalId, bool noRage);

    // Eases the rage bar to the rate.
    void setRageBarRate(float rate);
    // Shows the rate at once.
    void setInstantRageBarRate(float rate);
    virtual void playRageUpEffect();
    // The rage-ready fire.
    virtual void playRageEffect();
    virtual void playRageReleaseEffect();
    void releaseAnimationEnd();
    virtual void playDeadEffect();

    AnimalActionButton* getActionButton() const { return _actionButton; }
    engine::MenuItem* getRageButton() const { return _rageButton; }
    RageClipBar* getRageBar() const { return _rageBar; }
    engine::Node* getFireNode() const { return _fire; }
    // The rage bar's target; 0 without a bar.
    float getRageBarRate() const;
    bool isFireShown() const;

private:
    RageClipBar* _rageBar = nullptr;
    AnimalActionButton* _actionButton = nullptr;
    engine::MenuItem* _rageButton = nullptr;
    engine::Node* _fire = nullptr;
};
