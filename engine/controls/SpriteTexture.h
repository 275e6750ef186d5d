#pragma once
// Gives a sprite a texture of the texture cache: a key the cache already
// holds (a downloaded picture) or an image file, loaded once through the
// cache. The sprite shows the whole texture, its content size the texture's.
// Main thread only.

#include <string>

namespace engine {

class Sprite;
class Texture2D;

// False, with the sprite unchanged and a log line, for a null sprite or a
// key that is neither cached nor a readable picture.
bool setSpriteTexture(Sprite* sprite, const std::string& fileOrKey);
// False, with the sprite unchanged, for a null sprite or texture.
bool setSpriteTexture(Sprite* sprite, Texture2D* texture);

}  // namespace engine
