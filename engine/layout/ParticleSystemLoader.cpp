#include "engine/layout/ParticleSystemLoader.h"

#include "engine/base/Log.h"
#include "engine/controls/ParticleSystem.h"
#include "engine/layout/CachedCast.h"
#include "engine/layout/LayoutProperties.h"

namespace engine {

namespace {

const LayoutPropertyKey kFile = LayoutPropertyKey::numbered("file");

}  // namespace

ParticleSystemLoader* ParticleSystemLoader::loader() {
    auto* loader = new ParticleSystemLoader();
    loader->autorelease();
    return loader;
}

Node* ParticleSystemLoader::createNode(Node*, LayoutReader*) { return ParticleSystem::create(); }

void ParticleSystemLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties,
                                           LayoutReader* reader) {
    NodeLoader::applyProperties(node, parent, properties, reader);
    std::string file;
    if (!properties.takeString(kFile, &file)) return;
    if (auto* system = CachedCast<ParticleSystem>::from(node))
        system->initWithFile(file);  // a missing file leaves an empty system, logged there
    else
        ENGINE_WARN("layout %s: \"file\" on a node that is no particle system", properties.context().c_str());
}

}  // namespace engine
