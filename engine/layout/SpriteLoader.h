#pragma once
// Loader of the sprite kind: adds "frame" (a sprite-frame name, else an image file), "color", "opacity", "flipX",
// "flipY".

#include <string>

#include "engine/layout/NodeLoader.h"

namespace engine {
class SpriteFrame;
}

namespace engine {

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    const char* kindName() const override { return "Sprite"; }

    // A cached sprite frame of that name, else a frame over the image file of
    // that name (its pixel size), else null with a log line. Not retained.
    static SpriteFrame* frameForName(const std::string& name, const std::string& context);
    // The same for a loader in a read: a reader with a document cache asks
    // it first and keeps the answer there, so a name is resolved (and a
    // missing one logged) once while that cache holds it.
    static SpriteFrame* frameForName(const std::string& name, const LayoutProperties& properties, LayoutReader* reader);

protected:
    SpriteLoader() = default;
};

}  // namespace engine
