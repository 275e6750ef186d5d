#pragma once
// Registers the loaders of the social tab's hub, options, language, redeem
// and account screens under their class names; the library retains them.

namespace engine {
class NodeLoaderLibrary;
}

// False when the library is null.
bool registerSocialHubLoaders(engine::NodeLoaderLibrary* library);
