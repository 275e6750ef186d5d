/*
 * Lets the layout reader build the achievement banner: the loader comes back autoreleased, and
 * createNode passes on what AchievementIndicatorLayer::create() returns.
 */
#include "PlayerManager/AchievementIndicatorLayerLoder.h"

#include "PlayerManager/AchievementIndicatorLayer.h"

AchievementIndicatorLayerLoder* AchievementIndicatorLayerLoder::loader() {
    auto* loader = new AchievementIndicatorLayerLoder();
    loader->autorelease();
    return loader;
}

engine::Node* AchievementIndicatorLayerLoder::createNode(engine::Node*, engine::LayoutReader*) {
    return AchievementIndicatorLayer::create();
}
