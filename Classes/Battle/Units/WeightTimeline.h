#pragma once
// What the weighted AI launch and the press hints share: the per-animal rows
// of a weight table ("PvpWeight.plist", "TotalWeight.plist"; an array indexed
// by animal id), the timeline of recent actions that raises or lowers other
// animals' weights for a number of steps, and the weighted pick.
//
// The table is passed in at every call, so a holder may read it fresh from
// the table cache or keep a copy. A missing row, or an "EnemyCountWeight"
// shorter than the count of living opponents, adds 0 and is logged once per
// animal.
//
// Ownership: a plain value held by its manager or assistant. Main thread only.

#include <set>
#include <string>
#include <vector>

#include "engine/base/Variant.h"

class WeightTimeline {
public:
    // tableName only names the table in log lines.
    explicit WeightTimeline(std::string tableName) : _tableName(std::move(tableName)) {}

    // The animal has just acted: its entry starts again at 0 when its row has
    // "MaxTimeLineFrame"; without that key the action is not remembered.
    void generate(const engine::VariantList& table, int animalID);
    // Sum over the entries of the first "TimelineAffect" step, for this animal,
    // whose "AffectFrame" is still ahead of the entry's counter.
    int weightFor(const engine::VariantList& table, int animalID) const;
    // Every counter one step older; an entry whose counter reached its row's
    // "MaxTimeLineFrame" is dropped after the pass.
    void age(const engine::VariantList& table);
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    // Animal id as decimal text to its counter.
    const engine::VariantMap& entries() const { return _entries; }

    // "BaseWeight" + entry n of "EnemyCountWeight" (n living opponents,
    // counting from 1) + the timeline weight, at least 0; 0 without opponents.
    int brainWeight(const engine::VariantList& table, int animalID, int aliveOpponents);

    // r = the random source's draw modulo the sum; the first weight at least
    // the remaining r wins, each passed weight is taken off r. -1 without a
    // draw when the sum is below 1, or when nothing matched.
    static int pickByWeight(const std::vector<int>& weights);

private:
    // The animal's row, or null (logged once) when the table has none.
    const engine::VariantMap* row(const engine::VariantList& table, int animalID);
    static const engine::VariantMap* rowIfAny(const engine::VariantList& table, int animalID);

    std::string _tableName;
    engine::VariantMap _entries;
    std::set<int> _missingRowLogged;
    std::set<int> _shortListLogged;
};
