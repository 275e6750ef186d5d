/*
 * Links a row to its page and resets its ready flag.
 */
#include "UIScene/Collection/FuseBaseItem.h"

void FuseBaseItem::setupWithWarehouseLayer(WareHouseLayerGeneral* page) {
    _page = page;
    _isReady = false;
}
