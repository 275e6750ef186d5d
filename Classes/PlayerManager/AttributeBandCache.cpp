/*
 * Compiles a band list when it is first asked for; checking the generation before the address
 * lookup keeps a reused address from finding old steps.
 */
#include "PlayerManager/AttributeBandCache.h"

#include "Core/DataManager.h"

const std::vector<AttributeBand::Step>& AttributeBandCache::steps(const engine::VariantList& bands) {
    const unsigned generation = DataManager::getInstance()->getCacheGeneration();
    if (generation != _generation) {
        _steps.clear();
        _generation = generation;
    }
    auto [it, added] = _steps.try_emplace(&bands);
    if (added) it->second = AttributeBand::compile(bands);
    return it->second;
}
