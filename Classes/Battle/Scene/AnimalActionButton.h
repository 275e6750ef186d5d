#pragma once
// A commanded fighter's action button, the image menu item of its icon: the
// face, the race icon and the action-point cost in normal, pressed and
// disabled looks, with the stun, press-hint, auto-battle and death marks.
// The button decides nothing: its activation does nothing; the fighter's
// button trigger polls isSelected every frame (held means "act now") and
// switches it on and off.
//
// The description is the fighter's "ButtonDesc" (Part of its animal table):
// frame and animation names ("ButtonName", "NoRageButtonName",
// "AnimalFaceName", "LabelName", "DeadEffectName", "AutoEffectName",
// "StunEffectAnimName", "StunClickAnimName", "AssistEffectAnimName",
// "AssistClickAnimName"; plain names only), positions in the button's space
// and the label's item size.
//
// Children: face and race sprites z 1, labels z 2, stun sprite z 3, stun
// press animation z 4 (tag 0), dead and auto marks z 5 (auto tag 20), assist
// sprite and assist press animation z 6 (press tag -10). Actions: -30 the
// hint timer (on the button), -40 the assist press animation.
//
// Ownership: built by the layout reader into its icon's menu; its pieces
// are its children. Main thread only.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"
#include "engine/ui/ImageMenuItem.h"

namespace engine {
class Sprite;
}

class AnimalActionButton : public engine::ImageMenuItem {
public:
    static constexpr int kStunPressTag = 0;
    static constexpr int kAutoEffectTag = 20;
    static constexpr int kAssistPressTag = -10;
    static constexpr int kHintTimerAction = -30;
    static constexpr int kAssistPressAction = -40;
    static constexpr int kFaceZ = 1;
    static constexpr int kLabelZ = 2;
    static constexpr int kStunZ = 3;
    static constexpr int kStunPressZ = 4;
    static constexpr int kMarkZ = 5;
    static constexpr int kAssistZ = 6;
    static constexpr float kHintSeconds = 1.0f;
    static constexpr float kMarkScale = 2.0f;
    static constexpr float kMarkSeconds = 0.1f;

    // Looks of a set of three images.
    enum Look : int { LOOK_NORMAL = 0, LOOK_PRESSED = 1, LOOK_DISABLED = 2 };

    static AnimalActionButton* create();

    // Builds the button from its description; without the base frames the
    // rest is skipped.
    void initWithDic(const engine::VariantMap& desc, int animalType, bool noRage);

    void selected() override;
    void unselected() override;
    void updateImagesVisibility() override;

    virtual void setActionPoint(int points);
    virtual void playDeadEffect();
    virtual void startStunEffect();
    virtual void endStunEffect();
    virtual void stunEnd();
    virtual void startAssistenceAnim();
    virtual void startAssistencePressAnim();
    virtual void assistPressEnd();
    virtual void stopAssistenceAnim();
    void playAutoEffect(bool on);
    void nullFunc(engine::Ref* sender);

    // What the button shows.
    int getActionPoint() const { return _actionPoint; }
    bool isDeadShown() const { return _isDead; }
    bool isAutoEffectShown() const { return _isAutoShown; }
    bool isStunShown() const;
    engine::Node* getFace(Look look) const { return _face[look]; }
    engine::Node* getRaceIcon(Look look) const { return _race[look]; }
    engine::Node* getLabel(Look look) const { return _labels[look]; }
    engine::Sprite* getStunSprite() const { return _stunSprite; }
    engine::Sprite* getAssistSprite() const { return _assistSprite; }

private:
    // Shows the image of that look and hides the other two of a set.
    static void showLook(engine::Node* const set[3], Look look);
    void buildThree(engine::Node* set[3], const std::string& stem, const engine::Vec2& position, int z);
    // An empty sprite looping the named animation, hidden.
    engine::Sprite* loopingSprite(const std::string& animName, const engine::Vec2& position, int z);
    // A mark sprite popping from twice its size.
    void addMark(engine::Node* mark, const engine::Vec2& position, int tag);

    engine::Node* _face[3] = {nullptr, nullptr, nullptr};
    engine::Node* _race[3] = {nullptr, nullptr, nullptr};
    engine::Node* _labels[3] = {nullptr, nullptr, nullptr};
    std::string _deadEffectName;
    engine::Vec2 _deadEffectPos;
    bool _isDead = false;
    std::string _autoEffectName;
    engine::Vec2 _autoEffectPos;
    bool _isAutoShown = false;
    engine::Sprite* _stunSprite = nullptr;
    std::string _stunPressName;
    engine::Vec2 _stunPressPos;
    engine::Sprite* _assistSprite = nullptr;
    std::string _assistPressName;
    // The looks follow the state only once initWithDic built the sets.
    bool _built = false;
    int _actionPoint = 0;
};
