/*
 * Supplies the layout reader with quest banners; each loader() call makes a new autoreleased
 * loader, which the caller must retain to keep.
 */
#include "PlayerManager/QuestIndicatorLayerLoader.h"

#include "PlayerManager/QuestIndicatorLayer.h"

QuestIndicatorLayerLoader* QuestIndicatorLayerLoader::loader() {
    auto* loader = new QuestIndicatorLayerLoader();
    loader->autorelease();
    return loader;
}

engine::Node* QuestIndicatorLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return QuestIndicatorLayer::create();
}
