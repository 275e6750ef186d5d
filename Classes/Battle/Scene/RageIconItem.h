#pragma once
// A commanded fighter's icon on the battle HUD: its action button, its rage
// button (both engine menu items, each in a menu of its own: tag 4 and tag 1)
// and its rage bar. Least form: the buttons are real, the bar and the effects
// are remembered; the layout and animations come with the HUD widgets.
//
// Ownership: the icon owns its menus and buttons as children; the HUD holds
// the icon. Main thread only.

#include "engine/scene/Sprite.h"

namespace engine {
class MenuItem;
}
class AnimalActionButton;

class RageIconItem : public engine::Sprite {
public:
    static constexpr int kRageMenuTag = 1;
    static constexpr int kActionMenuTag = 4;

    static RageIconItem* create();
    bool init() override;

    AnimalActionButton* getActionButton() const { return _actionButton; }
    engine::MenuItem* getRageButton() const { return _rageButton; }

    void setRageBarRate(float rate) { _rageBarRate = rate; }
    void setInstantRageBarRate(float rate) { _rageBarRate = rate; }
    void playRageUpEffect() { ++_rageUpCount; }
    // The rage-ready fire.
    void playRageEffect();
    void playRageReleaseEffect();
    void playDeadEffect();

    float getRageBarRate() const { return _rageBarRate; }
    bool isFireShown() const { return _fireShown; }
    int getRageUpCount() const { return _rageUpCount; }
    int getRageEffectCount() const { return _rageEffectCount; }
    int getRageReleaseCount() const { return _rageReleaseCount; }
    int getDeadEffectCount() const { return _deadEffectCount; }

private:
    AnimalActionButton* _actionButton = nullptr;
    engine::MenuItem* _rageButton = nullptr;
    float _rageBarRate = 0.0f;
    bool _fireShown = false;
    int _rageUpCount = 0;
    int _rageEffectCount = 0;
    int _rageReleaseCount = 0;
    int _deadEffectCount = 0;
};
