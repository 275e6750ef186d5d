#pragma once
// Layout loader of QuestIndicatorLayer (layer kind).
//
// Ownership: loader() hands a new loader to the release pool; the library
// that registers it keeps it alive.

#include "engine/layout/LayerLoader.h"

class QuestIndicatorLayerLoader : public engine::LayerLoader {
public:
    static constexpr const char* kClassName = "QuestIndicatorLayer";

    static QuestIndicatorLayerLoader* loader();
    // QuestIndicatorLayer::create(); both arguments are ignored.
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;

protected:
    QuestIndicatorLayerLoader() = default;
};
