/*
 * Runs the intro and leaves for the start-up scene. prepareScene checks the language and then
 * reads the layout, whose timeline does the handover. A video can take the layout's place: on
 * completion it gives way to the layout, and checkVideoPlayerState cuts it short.
 */
#include "Core/Frame/IntroScene.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

// Edition switches of this build (the publisher-SDK bridge answers both false).
constexpr bool kDravelEdition = false;
constexpr bool kVarnokEdition = false;

}  // namespace

IntroScene* IntroScene::create() { return engine::createAndInit<IntroScene>(); }

void IntroScene::prepareScene() {
    LocalizationManager::getInstance()->checkLocal();
    showIntroLayer();
}

const char* IntroScene::introLayoutFormat(bool dravel, bool varnok) {
    // The first switch wins if both are true. With both false, as set above, the name is
    // "Layer_IntroLayer_SEA_%s.uilx".
    if (dravel) return "Layer_IntroLayer_%s.uilx";
    if (varnok) return "Layer_IntroLayer_my_%s.uilx";
    return "Layer_IntroLayer_SEA_%s.uilx";
}

void IntroScene::showIntroLayer() {
    // This also removes the video player, so checkVideoPlayerState no longer finds its tag once
    // the layout is up.
    removeAllChildren();
    const std::string name = LayoutManager::uiFileName(introLayoutFormat(kDravelEdition, kVarnokEdition));
    engine::Node* layer = LayoutManager::readNodeGraph(name, this);
    // Without the layout the intro never ends: only its timeline leaves it.
    if (!layer) {
        ENGINE_ERROR("intro layout %s could not be built", name.c_str());
        return;
    }
    addChild(layer);
}

void IntroScene::showIntroVideo() {
    engine::VideoPlayer* player = engine::VideoPlayer::create();
    if (!player) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    player->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    player->setPosition(engine::Vec2(window.width / 2, window.height / 2));
    player->setContentSize(window);
    player->setKeepAspectRatioEnabled(false);
    player->setFullScreenEnabled(true);
    player->setTag(kVideoPlayerTag);
    addChild(player);
    player->setFileName(kVideoFile);
    player->play();
    player->addEventListener(
        [this](engine::Ref* sender, engine::VideoPlayer::EventType type) { videoPlayerEventCallback(sender, type); });
}

void IntroScene::videoPlayerEventCallback(engine::Ref*, engine::VideoPlayer::EventType type) {
    // Other player events, such as a pause, leave the video in place.
    if (type == engine::VideoPlayer::EventType::COMPLETED) showIntroLayer();
}

void IntroScene::checkVideoPlayerState() {
    // The tagged child exists only while the video is shown; otherwise the call does nothing.
    if (getChildByTag(kVideoPlayerTag)) SceneManager::getInstance()->changeInitScene();
}
