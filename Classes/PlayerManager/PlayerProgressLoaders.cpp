/*
 * Registers the achievement and quest banner loaders under their class names and combines both
 * outcomes into one result.
 */
#include "PlayerManager/PlayerProgressLoaders.h"

#include "PlayerManager/AchievementIndicatorLayerLoder.h"
#include "PlayerManager/QuestIndicatorLayerLoader.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"

bool registerPlayerProgressLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) {
        ENGINE_WARN("registerPlayerProgressLoaders: no library");
        return false;
    }
    bool registered = library->registerNodeLoader(AchievementIndicatorLayerLoder::kClassName,
                                                  AchievementIndicatorLayerLoder::loader());
    // The call stands to the left of &&, so the quest loader is registered even when the
    // achievement loader was refused.
    registered =
        library->registerNodeLoader(QuestIndicatorLayerLoader::kClassName, QuestIndicatorLayerLoader::loader()) &&
        registered;
    return registered;
}
