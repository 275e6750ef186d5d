/*
 * Runs the moving parts of the battlefield behind the fighters. The set-up call only schedules
 * updateLoading, which on its first run adds the rage picture, reports to the scene and starts the
 * clouds. From then on each cloud keeps itself going: driftCloud ends in a callback to
 * setCloudMove, which puts the cloud back on the left and calls driftCloud again. The rage picture
 * stays a child throughout and is shown or hidden by opacity alone.
 */
#include "Battle/Scene/BackgroundLayer.h"

#include <algorithm>

#include "Battle/Scene/GameScene.h"
#include "Core/RandomSource.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kLoadingKey = "backgroundLoading";
constexpr const char* kRagePictureFile = "Battle_ragebg.png";
constexpr float kCloudStartX = -200.0f;
constexpr float kCloudBeyondEdge = 200.0f;
constexpr float kMinCloudSpeed = 10.0f;
constexpr float kCloudSpeedRange = 20.0f;
constexpr double kRawRange = 2147483648.0;

}  // namespace

BackgroundLayer* BackgroundLayer::create() { return engine::createAndInit<BackgroundLayer>(); }

void BackgroundLayer::setupWithScenewithRandomLevel(GameScene* scene, int variant) {
    _scene = scene;
    _variant = variant;
    _loadingStep = 0;
    schedule([this](float dt) { updateLoading(dt); }, 0.0f, kLoadingKey);
}

float BackgroundLayer::drawCloudSpeed() {
    RandomSource* random = RandomSource::getInstance();
    random->reseedFromClock();
    const long r = random->nextRaw();
    // A raw value of 1073741824 is half the range: 0.5 * 20 + 10 gives 20 pixels per second. The
    // minimum of 10 also keeps the divisions by speed away from zero.
    return static_cast<float>(static_cast<double>(r) / kRawRange) * kCloudSpeedRange + kMinCloudSpeed;
}

float BackgroundLayer::cloudTargetX() const {
    return static_cast<float>(static_cast<int>(engine::Director::getInstance()->getWinSize().width + kCloudBeyondEdge));
}

void BackgroundLayer::updateLoading(float) {
    // A second run would add another rage picture and a second drift to every cloud.
    if (_loadingStep != 0) return;
    _loadingStep = 1;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _ragePicture = engine::Sprite::create(kRagePictureFile);
    if (_ragePicture) {
        _ragePicture->setPosition(window.width / 2.0f, window.height / 2.0f);
        _ragePicture->setOpacity(0);
        addChild(_ragePicture, 0);
    }
    unschedule(kLoadingKey);
    if (_scene) _scene->loadingLayerEnd();

    const float target = cloudTargetX();
    for (int tag = 0; tag < kMaxClouds; ++tag) {
        engine::Node* cloud = getChildByTag(tag);
        if (!cloud) break;
        const float speed = drawCloudSpeed();
        // The first drift starts from the layout's position. A cloud already past the target would
        // get a negative duration; 0 sends it straight to setCloudMove.
        driftCloud(cloud, std::max(0.0f, (target - cloud->getPositionX()) / speed));
    }
}

void BackgroundLayer::driftCloud(engine::Node* cloud, float duration) {
    auto* drift =
        engine::Sequence::create(engine::MoveTo::create(duration, engine::Vec2(cloudTargetX(), cloud->getPositionY())),
                                 engine::CallFunc::create([this, cloud] { setCloudMove(cloud); }));
    drift->setTag(kCloudActionTag);
    cloud->runAction(drift);
}

void BackgroundLayer::setCloudMove(engine::Node* cloud) {
    if (!cloud) return;
    const float speed = drawCloudSpeed();
    cloud->setPosition(kCloudStartX, cloud->getPositionY());
    // With a window 960 wide the target is 1160, so the way is 1360 pixels, or 68 seconds at speed
    // 20.
    driftCloud(cloud, (cloudTargetX() - kCloudStartX) / speed);
}

void BackgroundLayer::playRageBg() {
    if (_ragePicture) _ragePicture->runAction(engine::FadeTo::create(kRageFadeSeconds, 255));
}

void BackgroundLayer::endRageBg() {
    if (_ragePicture) _ragePicture->runAction(engine::FadeTo::create(kRageFadeSeconds, 0));
}
