/*
 * Keeps computed attributes by their inputs; find and store both first drop the whole map if
 * DataManager's generation has changed since the last check.
 */
#include "PlayerManager/AnimalAttributeCache.h"

#include "Core/DataManager.h"

void AnimalAttributeCache::forgetStaleTables() {
    const unsigned generation = DataManager::getInstance()->getCacheGeneration();
    if (generation == _generation) return;
    _values.clear();
    _generation = generation;
}

const AnimalAttributeCache::Values* AnimalAttributeCache::find(const Inputs& inputs) {
    forgetStaleTables();
    auto it = _values.find(inputs);
    return it == _values.end() ? nullptr : &it->second;
}

void AnimalAttributeCache::store(const Inputs& inputs, const Values& values) {
    forgetStaleTables();
    // Tested before the insert, so the map stays within kMaxKept.
    if (_values.size() >= kMaxKept) _values.clear();
    _values[inputs] = values;
}
