#pragma once
// The side AI and the press hints over the fighter tests' world: fighters
// placed at positions of either side with their cost, state and rage, the
// AI's tables written by the test, and the random source scripted.

#include <deque>
#include <string>
#include <vector>

#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/Fighter/FighterFixture.h"
#include "Battle/Units/StrategyBase.h"
#include "Core/RandomSource.h"

class AIFixture : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        RandomSource::getInstance()->reset();
    }
    void TearDown() override {
        RandomSource::getInstance()->reset();
        FighterFixture::TearDown();
    }

    // An Idle fighter of the animal at a position, costing `cost` points.
    TestBrain* fighter(bool mirror, int position, int animalID = 0, float cost = 20.0f,
                       BehaviourTrigger* trigger = nullptr) {
        TestBrain* brain = makeFighter(mirror, 100.0f + 40.0f * position, trigger);
        setAttributes(brain, 1000.0f, cost);
        brain->setPositionID(position);
        brain->setAnimalID(animalID);
        brain->setState(BRAIN_STATE_IDLE);
        return brain;
    }

    // A manager of one side over the world, its strategies from rows of
    // "StrategyList.plist" written as given (name, class, wait, run, launches).
    struct StrategyRow {
        std::string name;
        std::string className;
        int maxWait;
        int maxRunning;
        int maxLaunch;
    };
    void writeStrategies(const std::vector<StrategyRow>& rows) {
        VariantMap table;
        for (const StrategyRow& row : rows)
            table[row.name] = Variant(VariantMap{{"StrategyClassName", Variant(row.className)},
                                                 {"MaxWaitFrame", Variant(row.maxWait)},
                                                 {"MaxRunningFrame", Variant(row.maxRunning)},
                                                 {"MaxLaunchCount", Variant(row.maxLaunch)}});
        writeTable(AIBehaviourManager::kStrategyTable, Variant(table));
    }
    static VariantList group(const std::vector<std::pair<std::string, int>>& entries) {
        VariantList list;
        for (const auto& [name, weight] : entries)
            list.push_back(Variant(VariantMap{{"StrategyName", Variant(name)}, {"StrategyWeight", Variant(weight)}}));
        return list;
    }
    AIBehaviourManager* manager(bool mirror, const VariantList& strategies) {
        AIBehaviourManager* made = AIBehaviourManager::create();
        _managers.pushBack(made);
        made->setGameLayer(world);
        made->setIsMirror(mirror);
        made->registerStrategy(strategies);
        return made;
    }
    static int indexOf(AIBehaviourManager* ai, StrategyBase* strategy) {
        for (std::size_t i = 0; i < ai->getStrategies().size(); ++i)
            if (ai->getStrategies().at(i) == strategy) return static_cast<int>(i);
        return -1;
    }
    static void script(std::deque<long> draws) { RandomSource::getInstance()->script(std::move(draws)); }

    // A weight row of "PvpWeight.plist" or "TotalWeight.plist".
    static Variant weightRow(int base, const std::string& counts, int maxTimeLine = -1,
                             const VariantMap& affects = VariantMap()) {
        VariantMap row{
            {"BaseWeight", Variant(base)}, {"EnemyCountWeight", Variant(counts)}, {"TimelineAffect", Variant(affects)}};
        if (maxTimeLine >= 0) row["MaxTimeLineFrame"] = Variant(maxTimeLine);
        return Variant(row);
    }
    static Variant affect(std::initializer_list<std::pair<int, int>> steps) {
        VariantList list;
        for (const auto& [frame, weight] : steps)
            list.push_back(Variant(VariantMap{{"AffectFrame", Variant(frame)}, {"WeightAffect", Variant(weight)}}));
        return Variant(list);
    }

private:
    engine::RefVector<AIBehaviourManager> _managers;
};
