#pragma once
// What the battle display and effects share: sprites and frame animations of
// names taken from tables (plain names only), the jumping offsets drawn from
// the battle's one random source, and element layouts read by name.
//
// Every function answers something usable for a missing frame (an empty
// sprite, an empty animation) so a widget keeps its nodes; a refused or
// missing name writes one log line naming the caller. Main thread only.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Animation;
class LayoutDocumentCache;
class Node;
class Ref;
class Sprite;
}  // namespace engine

class BattleAssets {
public:
    // Frame animations of the battle: 1/30 s a picture.
    static constexpr float kFrameDelay = 1.0f / 30.0f;

    // A sprite of the cached frame; an empty sprite when the frame is missing
    // or its name is not plain.
    static engine::Sprite* frameSprite(const std::string& frameName, const char* caller);
    // The same through the current language's variant of the frame.
    static engine::Sprite* localizedSprite(const std::string& frameName, const char* caller);
    // Shows the cached frame on the sprite; false (logged) when it is missing.
    static bool showFrame(engine::Sprite* sprite, const std::string& frameName, const char* caller);

    // The frames "<name>_00.png", "<name>_01.png", ... played once. A name
    // that is not plain gives an empty animation.
    static engine::Animation* animation(const std::string& name, float delay, const char* caller);
    // The name itself when it may name a frame, a sheet or a sound; "" and a
    // log line otherwise.
    static std::string plainName(const std::string& name, const char* caller);

    // R * (draw / 100) - R / 2 with one draw of 0..99: a value in [-R/2, R/2).
    static float randomOffset(float range);
    // Two draws, x first.
    static engine::Vec2 randomOffset(float rangeX, float rangeY);

    // An element layout (no UI-class suffix) with that owner; null logged.
    static engine::Node* readElement(const std::string& fileName, engine::Ref* owner);
    // The battle's layouts parsed once per process: every battle and every
    // banner builds its nodes from the parsed files. A file is read again
    // once its own file may have changed (a write of it, or a folder-wide
    // change); a settings save leaves them all.
    static engine::LayoutDocumentCache* layouts();
    // Runs a timeline of the layout root; false (logged) when it has none.
    static bool runTimeline(engine::Node* root, const std::string& name, const char* caller);
};
