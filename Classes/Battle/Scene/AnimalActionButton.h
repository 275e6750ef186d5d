#pragma once
// A fighter's action button on the battle HUD, an engine menu item: held
// down means "act now", and the button trigger enables and disables it.
// Least form: the calls the fighter and its trigger make, remembered for
// what is shown; the images and animations come with the HUD widgets.
//
// Ownership: a child of its icon's menu. Main thread only.

#include "engine/ui/MenuItem.h"

class AnimalActionButton : public engine::MenuItem {
public:
    static AnimalActionButton* create();

    virtual void setActionPoint(int points) { _actionPoint = points; }
    virtual void playDeadEffect() { _dead = true; }
    virtual void startStunEffect() { _stunShown = true; }
    virtual void endStunEffect() { _stunShown = false; }
    virtual void startAssistenceAnim() { ++_assistenceAnimCount; }
    virtual void startAssistencePressAnim() { ++_assistencePressAnimCount; }

    int getActionPoint() const { return _actionPoint; }
    bool isDeadShown() const { return _dead; }
    bool isStunShown() const { return _stunShown; }
    int getAssistenceAnimCount() const { return _assistenceAnimCount; }
    int getAssistencePressAnimCount() const { return _assistencePressAnimCount; }

protected:
    int _actionPoint = 0;
    bool _dead = false;
    bool _stunShown = false;
    int _assistenceAnimCount = 0;
    int _assistencePressAnimCount = 0;
};
