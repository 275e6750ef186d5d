#pragma once
// A node that shows a downloaded profile picture (friend rows). It asks
// FacebookController::setFrameOfFacebookIcon for a Facebook id and removes
// itself with removeReceiver when it is destroyed.

#include <string>

namespace engine {
class Texture2D;
}

class FacebookIconReceiver {
public:
    virtual ~FacebookIconReceiver() = default;
    // True when the receiver used the picture and no longer waits; the
    // texture is the cache's.
    virtual bool notify(const std::string& facebookId, engine::Texture2D* texture) = 0;
};
