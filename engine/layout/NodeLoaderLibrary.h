#pragma once
// Class name -> loader. Lookups are exact and case-sensitive. The library
// holds one reference on every registered loader.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Ref {
public:
    // Names of the standard kinds in layout files.
    static constexpr const char* kNode = "Node";
    static constexpr const char* kLayer = "Layer";
    static constexpr const char* kColorLayer = "ColorLayer";
    static constexpr const char* kSprite = "Sprite";
    static constexpr const char* kScrollView = "ScrollView";
    static constexpr const char* kImageMenuItem = "ImageMenuItem";
    static constexpr const char* kMenu = "Menu";
    static constexpr const char* kBitmapFontLabel = "BitmapFontLabel";
    static constexpr const char* kLabel = "Label";
    static constexpr const char* kParticleSystem = "ParticleSystem";
    static constexpr const char* kClippingNode = "ClippingNode";

    // An empty library in the release pool.
    static NodeLoaderLibrary* create();
    // A library in the release pool already holding the standard kinds.
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();

    ~NodeLoaderLibrary() override;

    void registerDefaultNodeLoaders();
    // Retains the loader; a loader already under that name is released and
    // replaced. False (nothing stored) for an empty name or a null loader.
    bool registerNodeLoader(const std::string& className, NodeLoader* loader);
    bool unregisterNodeLoader(const std::string& className);
    // Null when nothing is registered under exactly that name.
    NodeLoader* getNodeLoader(const std::string& className) const;
    std::size_t size() const { return _loaders.size(); }
    std::vector<std::string> classNames() const;
    // Changes with every registration and removal, and differs between
    // libraries: what was resolved against one generation holds while the
    // library still answers with it.
    uint64_t generation() const { return _generation; }

private:
    NodeLoaderLibrary();
    void advanceGeneration();

    // Hashed: every node of every layout read looks its class up here.
    std::unordered_map<std::string, NodeLoader*> _loaders;
    uint64_t _generation = 0;
};

}  // namespace engine
