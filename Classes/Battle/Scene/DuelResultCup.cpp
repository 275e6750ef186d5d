/*
 * Runs the cup change as a chain of steps: entrance, number entrance, count, number exit, then a
 * call to the page. The layout's timelines drive the chain through names resolved at the end of
 * the file, while the count itself is driven by update. The sign of the change picks the
 * timelines, and the looping sound lives exactly as long as the count or the node.
 */
#include "Battle/Scene/DuelResultCup.h"

#include <cmath>

#include "Battle/Scene/DuelResultLayer.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Log.h"

DuelResultCup* DuelResultCup::create() { return engine::createAndInit<DuelResultCup>(); }

// A pad destroyed in mid-count would otherwise leave its sound looping.
DuelResultCup::~DuelResultCup() { stopLoopSound(); }

void DuelResultCup::setupWithCup(int oldCup, int addCup, DuelResultLayer* page) {
    _page = page;
    _oldCup = oldCup;
    _addCup = addCup;
    LabelText::set(getChildByTag(kCountTag), engine::formatText("%d", oldCup));
    // A change of 0 counts as a decline and shows as "0", without a plus sign.
    if (isDecline())
        LabelText::set(getChildByTag(kLossTag), engine::formatText("%d", addCup));
    else
        LabelText::set(getChildByTag(kGainTag), engine::formatText("+%d", addCup));
    play("play_enter", &DuelResultCup::enterEnd);
}

void DuelResultCup::play(const char* timeline, void (DuelResultCup::*fallback)()) {
    // A timeline that runs fires the call-back itself, so returning here keeps the step from
    // happening twice.
    if (widgets::runTimeline(this, timeline)) return;
    ENGINE_WARN("duel cups: no timeline \"%s\"; going on", timeline);
    (this->*fallback)();
}

void DuelResultCup::enterEnd() { playNumber(); }

void DuelResultCup::playNumber() { play(isDecline() ? "play_decline_in" : "play_add_in", &DuelResultCup::startNumber); }

void DuelResultCup::startNumber() {
    _elapsed = 0.0f;
    scheduleUpdate();
    stopLoopSound();
    _loopSound = SoundController::getInstance()->playLoopSound("SE_ui_grow.mp3");
    _looping = true;
}

void DuelResultCup::update(float dt) {
    _elapsed += dt;
    const bool done = _elapsed >= kCountSeconds;
    // Clamping makes the last frame land exactly on old plus change, however long that frame was.
    if (done) _elapsed = kCountSeconds;
    showCount();
    if (!done) return;
    unscheduleUpdate();
    unscheduleAllCallbacks();
    stopLoopSound();
    play(isDecline() ? "play_decline_out" : "play_add_out", &DuelResultCup::endNumber);
}

void DuelResultCup::showCount() {
    // The change spread over the 0.5 s of the count.
    const double count = std::trunc(2.0 * static_cast<double>(_elapsed) * _addCup + _oldCup);
    LabelText::set(getChildByTag(kCountTag), engine::formatText("%d", count < 0.0 ? 0 : static_cast<int>(count)));
}

void DuelResultCup::endNumber() {
    if (_page) _page->cupEnd();
}

void DuelResultCup::stopLoopSound() {
    // The flag, not the sound id, says whether a loop is live, so repeated calls are harmless.
    if (!_looping) return;
    _looping = false;
    SoundController::getInstance()->stopLoopSound(_loopSound);
}

engine::CallFuncHandler DuelResultCup::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "enterEnd") return [this](engine::Node*) { enterEnd(); };
    if (name == "startNumber") return [this](engine::Node*) { startNumber(); };
    if (name == "endNumber") return [this](engine::Node*) { endNumber(); };
    return {};
}
