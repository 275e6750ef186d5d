/*
 * Keeps the scene pointer given at set-up for getGameScene; the data map is ignored.
 */
#include "Battle/Scene/InstantShopLayer.h"

InstantShopLayer* InstantShopLayer::create() { return engine::createAndInit<InstantShopLayer>(); }

void InstantShopLayer::setupWithGameScene(GameScene* scene, const engine::VariantMap&) { _gameScene = scene; }
