#pragma once
// Loader of the menu kind: adds "enabled". File children are its items.

#include "engine/layout/LayerLoader.h"

namespace engine {

class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    const char* kindName() const override { return "Menu"; }

protected:
    MenuLoader() = default;
};

}  // namespace engine
