#pragma once
// Layout loader of AchievementIndicatorLayer (layer kind). The name is the
// one layout registries know it by, spelling included.
//
// Ownership: loader() hands a new loader to the release pool; the library
// that registers it keeps it alive.

#include "engine/layout/LayerLoader.h"

class AchievementIndicatorLayerLoder : public engine::LayerLoader {
public:
    static constexpr const char* kClassName = "AchievementIndicatorLayer";

    static AchievementIndicatorLayerLoder* loader();
    // AchievementIndicatorLayer::create(); both arguments are ignored.
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;

protected:
    AchievementIndicatorLayerLoder() = default;
};
