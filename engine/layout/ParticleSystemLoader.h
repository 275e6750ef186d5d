#pragma once
// Loader of the particle-system kind: adds "file" (the particle description).

#include "engine/layout/NodeLoader.h"

namespace engine {

class ParticleSystemLoader : public NodeLoader {
public:
    static ParticleSystemLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    const char* kindName() const override { return "ParticleSystem"; }

protected:
    ParticleSystemLoader() = default;
};

}  // namespace engine
