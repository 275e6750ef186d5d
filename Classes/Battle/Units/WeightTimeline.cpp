/*
 * Works out how likely an animal is to be picked, from its table row and from what other animals
 * did lately. generate starts a counter for an animal that acted, age advances the counters and
 * drops old ones, and brainWeight adds their effect to the row's own weights. pickByWeight then
 * draws an index from the finished weights.
 */
#include "Battle/Units/WeightTimeline.h"

#include "Core/DataManager.h"
#include "Core/RandomSource.h"
#include "engine/base/Log.h"

const engine::VariantMap* WeightTimeline::rowIfAny(const engine::VariantList& table, int animalID) {
    if (animalID < 0 || static_cast<std::size_t>(animalID) >= table.size()) return nullptr;
    const engine::Variant& entry = table[static_cast<std::size_t>(animalID)];
    return entry.isMap() ? &entry.asMap() : nullptr;
}

const engine::VariantMap* WeightTimeline::row(const engine::VariantList& table, int animalID) {
    const engine::VariantMap* found = rowIfAny(table, animalID);
    // insert reports true only for a new id, which keeps the warning to one per animal.
    if (!found && _missingRowLogged.insert(animalID).second)
        ENGINE_WARN("%s: no row for animal %d; it weighs 0", _tableName.c_str(), animalID);
    return found;
}

void WeightTimeline::generate(const engine::VariantList& table, int animalID) {
    const engine::VariantMap* found = rowIfAny(table, animalID);
    if (!found || !found->count("MaxTimeLineFrame")) return;
    _entries[std::to_string(animalID)] = engine::Variant(0);
}

// Each entry adds at most one step, the first in list order that still lies ahead, so the steps
// need rising frames. With steps at frame 10 (weight 5) and 30 (weight 2), counter 9 adds 5,
// counter 10 adds 2 and counter 30 adds nothing.
int WeightTimeline::weightFor(const engine::VariantList& table, int animalID) const {
    const std::string key = std::to_string(animalID);
    int total = 0;
    for (const auto& [actor, counter] : _entries) {
        const engine::VariantMap* actorRow = rowIfAny(table, engine::parseLeadingInt(actor));
        if (!actorRow) continue;
        const engine::Variant& affects = engine::lookup(engine::lookup(*actorRow, "TimelineAffect").asMap(), key);
        for (const engine::Variant& step : affects.asList()) {
            if (counter.asInt() < step.at("AffectFrame").asInt()) {
                total += step.at("WeightAffect").asInt();
                break;
            }
        }
    }
    return total;
}

void WeightTimeline::age(const engine::VariantList& table) {
    // Erasing inside the loop would invalidate its iterator, so the keys are collected first. An
    // entry whose row is gone gets limit 0 and is dropped as well.
    std::vector<std::string> expired;
    for (auto& [actor, counter] : _entries) {
        counter = engine::Variant(counter.asInt() + 1);
        const engine::VariantMap* actorRow = rowIfAny(table, engine::parseLeadingInt(actor));
        const int maxFrame = actorRow ? engine::lookup(*actorRow, "MaxTimeLineFrame").asInt() : 0;
        if (counter.asInt() >= maxFrame) expired.push_back(actor);
    }
    for (const std::string& actor : expired) _entries.erase(actor);
}

// With base 10, counts "5,3,1" and two opponents the row gives 10 + 3 = 13. A timeline sum of -20
// makes that -7, returned as 0; the clamp comes last so that negative effects can use up the base.
int WeightTimeline::brainWeight(const engine::VariantList& table, int animalID, int aliveOpponents) {
    if (aliveOpponents <= 0) return 0;
    int weight = 0;
    if (const engine::VariantMap* found = row(table, animalID)) {
        weight = engine::lookup(*found, "BaseWeight").asInt();
        const std::vector<std::string> counts =
            DataManager::split(engine::lookup(*found, "EnemyCountWeight").asString(), ",");
        if (static_cast<std::size_t>(aliveOpponents) <= counts.size()) {
            weight += engine::parseLeadingInt(counts[static_cast<std::size_t>(aliveOpponents) - 1]);
        } else if (_shortListLogged.insert(animalID).second) {
            ENGINE_WARN("%s: animal %d has no EnemyCountWeight for %d opponents; it adds 0", _tableName.c_str(),
                        animalID, aliveOpponents);
        }
    }
    weight += weightFor(table, animalID);
    return weight < 0 ? 0 : weight;
}

int WeightTimeline::pickByWeight(const std::vector<int>& weights) {
    long long sum = 0;
    for (int weight : weights) sum += weight;
    // Returns before the draw, so an empty list takes no number from the random source.
    if (sum < 1) return -1;
    if (sum > 0x7fffffff) sum = 0x7fffffff;
    long long r = RandomSource::getInstance()->nextInt(static_cast<int>(sum));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] >= r) return static_cast<int>(i);
        r -= weights[i];
    }
    return -1;
}
