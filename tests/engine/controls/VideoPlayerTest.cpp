/*
 * Drives a video player through play, pause, resume and completion and checks the numbers its
 * listener receives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/controls/VideoPlayer.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

TEST(VideoPlayer, ReportsItsEventsWithTheirKindNumbers) {
    HeadlessDirector app;
    VideoPlayer* player = VideoPlayer::create();
    std::vector<int> kinds;
    player->addEventListener([&](Ref* sender, VideoPlayer::EventType type) {
        EXPECT_EQ(sender, player);
        kinds.push_back(static_cast<int>(type));
    });

    player->play();  // no file yet
    EXPECT_TRUE(kinds.empty());

    player->setFileName("IntroVideo.mp4");
    player->play();
    player->pause();
    player->resume();
    EXPECT_TRUE(player->isPlaying());
    player->raiseEvent(VideoPlayer::EventType::COMPLETED);
    EXPECT_FALSE(player->isPlaying());
    player->stop();  // already ended: nothing

    // Resuming reports 0 again, as playing does. The play without a file and the stop after the
    // end add nothing, so four events remain.
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 0, 3}));
}

}  // namespace
}  // namespace engine
