#pragma once
// The first scene: shows the edition's intro layout (an IntroLayer), whose
// timeline hands over to the start-up scene. The video player, when shown,
// is the child with tag 100.
//
// Ownership: the director owns the running scene; the scene owns its layer
// and the video player.

#include "engine/controls/VideoPlayer.h"
#include "engine/scene/Scene.h"

class IntroScene : public engine::Scene {
public:
    static constexpr int kVideoPlayerTag = 100;
    static constexpr const char* kVideoFile = "IntroVideo_Quorvath.mp4";

    static IntroScene* create();

    void prepareScene() override;
    // Replaces every child with the edition's intro layout.
    void showIntroLayer();
    void showIntroVideo();
    void videoPlayerEventCallback(engine::Ref* sender, engine::VideoPlayer::EventType type);
    // While the video plays: on to the start-up scene.
    void checkVideoPlayerState();

    // "Layer_IntroLayer_%s.uilx", "..._my_..." or "..._SEA_..." by edition.
    static const char* introLayoutFormat(bool dravel, bool varnok);
};
