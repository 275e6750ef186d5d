#pragma once
// One side's action-point gauge ("Battle_normal_apBar.uilx",
// "Battle_mirror_apBar.uilx"): a clip bar (child tag 0) whose travel follows
// the gauge level (1 to 5 living fighters), the number of whole points
// (child tag 1) and a full-bar overlay (child tag 2, transparent). The layout
// gives the travel of each level as the custom properties
// "maxContentLengthL1" to "maxContentLengthL5" and one timeline "arrange_L%d"
// per level.
//
// Ownership: built by the layout reader; its parts are its children. Main
// thread only.

#include <string>

#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Sprite.h"

class ClipBar;

class ActionBarSprite : public engine::Sprite, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kClipBarTag = 0;
    static constexpr int kNumberTag = 1;
    static constexpr int kOverlayTag = 2;
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 5;

    static ActionBarSprite* create();

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    virtual float getMaxContentLengthL5() const { return _maxContentLength[4]; }
    virtual void setMaxContentLengthL5(float length) { _maxContentLength[4] = length; }
    virtual float getMaxContentLengthL4() const { return _maxContentLength[3]; }
    virtual void setMaxContentLengthL4(float length) { _maxContentLength[3] = length; }
    virtual float getMaxContentLengthL3() const { return _maxContentLength[2]; }
    virtual void setMaxContentLengthL3(float length) { _maxContentLength[2] = length; }
    virtual float getMaxContentLengthL2() const { return _maxContentLength[1]; }
    virtual void setMaxContentLengthL2(float length) { _maxContentLength[1] = length; }
    virtual float getMaxContentLengthL1() const { return _maxContentLength[0]; }
    virtual void setMaxContentLengthL1(float length) { _maxContentLength[0] = length; }

    // Binds the parts, sets the bar up, hides the overlay, then the level.
    void setupWithLevel(int level);
    // Levels outside 1 to 5 change nothing.
    void setBarLevel(int level);
    // A rate that is not a finite number shows 0.
    void setBarRate(float rate);
    // The world sets it every frame: a number already shown is not set again.
    void setBarNum(int number);
    // Where the filled part ends, in the display's space.
    engine::Vec2 getCurrentBarEndPoint() const;

    int getBarLevel() const { return _level; }
    float getBarRate() const { return _rate; }
    ClipBar* getClipBar() const { return _clipBar; }
    engine::Node* getNumberLabel() const { return _numberLabel; }
    engine::Node* getOverlay() const { return _overlay; }

private:
    ClipBar* _clipBar = nullptr;
    engine::Node* _overlay = nullptr;
    engine::Node* _numberLabel = nullptr;
    // What setBarNum last put on which label.
    engine::Node* _shownLabel = nullptr;
    int _shownNumber = 0;
    float _maxContentLength[kMaxLevel] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    int _level = 0;
    float _rate = 0.0f;
};
