#include "engine/layout/NodeLoaderLibrary.h"

#include <algorithm>

#include "engine/layout/BitmapFontLabelLoader.h"
#include "engine/layout/ClippingNodeLoader.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/ImageMenuItemLoader.h"
#include "engine/layout/LabelLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MenuLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/ParticleSystemLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace engine {

namespace {

// Shared by all libraries, so that no two generations are alike.
uint64_t nextGeneration() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

NodeLoaderLibrary::NodeLoaderLibrary() : _generation(nextGeneration()) {}

void NodeLoaderLibrary::advanceGeneration() { _generation = nextGeneration(); }

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* library = new NodeLoaderLibrary();
    library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    NodeLoaderLibrary* library = create();
    library->registerDefaultNodeLoaders();
    return library;
}

NodeLoaderLibrary::~NodeLoaderLibrary() {
    for (auto& [name, loader] : _loaders) loader->release();
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader(kNode, NodeLoader::loader());
    registerNodeLoader(kLayer, LayerLoader::loader());
    registerNodeLoader(kColorLayer, ColorLayerLoader::loader());
    registerNodeLoader(kSprite, SpriteLoader::loader());
    registerNodeLoader(kScrollView, ScrollViewLoader::loader());
    registerNodeLoader(kImageMenuItem, ImageMenuItemLoader::loader());
    registerNodeLoader(kMenu, MenuLoader::loader());
    registerNodeLoader(kBitmapFontLabel, BitmapFontLabelLoader::loader());
    registerNodeLoader(kLabel, LabelLoader::loader());
    registerNodeLoader(kParticleSystem, ParticleSystemLoader::loader());
    registerNodeLoader(kClippingNode, ClippingNodeLoader::loader());
}

bool NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (className.empty() || !loader) return false;
    loader->retain();
    auto [it, inserted] = _loaders.emplace(className, loader);
    if (!inserted) {
        it->second->release();
        it->second = loader;
    }
    advanceGeneration();
    return true;
}

bool NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto it = _loaders.find(className);
    if (it == _loaders.end()) return false;
    NodeLoader* loader = it->second;
    _loaders.erase(it);
    loader->release();
    advanceGeneration();
    return true;
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = _loaders.find(className);
    return it == _loaders.end() ? nullptr : it->second;
}

std::vector<std::string> NodeLoaderLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, loader] : _loaders) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
