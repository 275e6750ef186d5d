#include "Core/Widgets/RageClipBar.h"

#include <cmath>

RageClipBar* RageClipBar::create() { return engine::createAndInit<RageClipBar>(); }

void RageClipBar::setupBar() {
    ClipBar::setupBar();
    scheduleUpdate();
}

void RageClipBar::setBarRate(float rate) {
    if (!_stencilSprite) return;
    // The window slides over a fixed picture.
    _stencilSprite->setPosition(ratePosition(_stencilSprite->getPosition(), rate));
}

void RageClipBar::update(float) {
    const float d = _targetRate - _currentRate;
    if (std::fabs(d) <= kSettled) {
        _currentRate = _targetRate;
        return;
    }
    float next = d > 0.0f ? _currentRate + _step : _currentRate - _step;
    if ((d > 0.0f && next > _targetRate) || (d < 0.0f && next < _targetRate)) next = _targetRate;
    _currentRate = next;
    setBarRate(next);
}
