// Drops: the loot and health-ball chances of a hit fighter at half life, at
// a quarter of its life and at its death, the extra drops of an attacker's
// own hits, and the health ball or bomb an attacker makes fall.

#include <string>
#include <utility>
#include <vector>

#include "Battle/Effects/LeaderAttributeBuffBomb.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Core/RandomSource.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"

namespace {

constexpr int kThresholds = 3;

std::vector<std::string> split(const std::string& text, const char* separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

// (loot id, chance) of every drop of a drop text: drops separated by "|",
// each an id and a whole-percentage chance separated by ","; a piece of
// other than two parts drops nothing.
std::vector<std::pair<int, int>> parseDrops(const std::string& text) {
    std::vector<std::pair<int, int>> drops;
    for (const std::string& piece : split(text, "|")) {
        const std::vector<std::string> parts = split(piece, ",");
        if (parts.size() != 2) continue;
        drops.emplace_back(engine::parseLeadingInt(parts[0]), engine::parseLeadingInt(parts[1]));
    }
    return drops;
}

// Health chances: whole percentages separated by "|" or ","; empty pieces
// are skipped.
std::vector<int> parseChances(const std::string& text) {
    std::vector<int> chances;
    for (const std::string& piece : split(text, "|,"))
        if (!piece.empty()) chances.push_back(engine::parseLeadingInt(piece));
    return chances;
}

bool rollBelow(int chance) { return RandomSource::getInstance()->nextInt(100) < chance; }

}  // namespace

void Brain::addExtraHealthDropRate(int rate) {
    const int n = static_cast<int>(static_cast<float>(rate) * _attackTriggerRate);
    if (n >= 1) _addedHealthDrops.push_back(n);
}

int Brain::dropHealthOrBombAtPosition(engine::Vec2 point, bool allowed) {
    if (!allowed && AdventureManager::getInstance()->getIsRunningAdventure()) return 0;
    GameLayer* layer = gameLayer();
    if (!layer) return 0;
    // A bomb that cannot be made leaves the health ball it stands for.
    if (LeaderAttributeBuffBomb* bomb = getLeaderBuffBomb()) {
        if (layer->dropBomb(this, point, bomb->computeStartSpeedVec(), bomb->getBulletDesc())) return 0;
    }
    return layer->dropHealth(point, allowed);
}

void Brain::dropAtThresholds(CombatInfo& hit, bool killed) {
    GameLayer* layer = gameLayer();
    if (!layer || !_character) return;
    const float maximum = maxLife();
    const bool reached[kThresholds] = {_currentLifePoint <= 0.5f * maximum, _currentLifePoint <= 0.25f * maximum,
                                       killed};
    // Each threshold entry is used once per set-up, even after a heal.
    auto collect = [&](const engine::VariantList& list, bool* used) {
        std::string text;
        for (int i = 0; i < kThresholds; ++i) {
            if (!reached[i] || used[i]) continue;
            used[i] = true;
            if (static_cast<std::size_t>(i) < list.size()) text += "|" + list[static_cast<std::size_t>(i)].asString();
        }
        return text;
    };
    const engine::Vec2 point = _character->getBodyPoint();

    if (!_dropList.empty()) {
        for (const auto& [lootId, chance] : parseDrops(collect(_dropList, _dropFlags)))
            if (rollBelow(chance)) layer->dropItem(lootId, point);
    }
    if (!_dropHealthList.empty()) {
        Brain* attacker = layer->findBrainByID(hit.attackerId);
        for (int chance : parseChances(collect(_dropHealthList, _healthDropFlags)))
            if (rollBelow(chance) && attacker) attacker->dropHealthOrBombAtPosition(point, _isMirror);
    }
}

void Brain::dropExtras(const CombatResultInfo& result) {
    GameLayer* layer = gameLayer();
    if (result.kind != 0 || !layer) return;
    Brain* target = layer->findBrainByID(result.hitBrainId);
    if (!target || !target->getCharacter()) return;
    const engine::Vec2 point = target->getCharacter()->getBodyPoint();
    HUDLayer* hud = layer->getHudLayer();

    if (!_isMirror && !_extraDropString.empty()) {
        // Real loot stays out of duels, rifts and data tests; id 0 and below
        // drop everywhere.
        const bool lootAllowed = !DualManager::getInstance()->getRunningDual() &&
                                 !RiftManager::getInstance()->getIsRuningRift() &&
                                 !DualManager::getInstance()->isDataTestEnable();
        for (const auto& [lootId, chance] : parseDrops(_extraDropString)) {
            if (!rollBelow(chance)) continue;
            if (lootId >= 1 && !lootAllowed) continue;
            if (layer->dropItem(lootId, point) && hud) hud->showExtraDropLabel(_extraDropLabelID, point);
        }
    }

    if (result.CanDropHealthFlag) {
        for (const engine::VariantList* drops : {&_extraHealthDrops, &_addedHealthDrops}) {
            for (const engine::Variant& value : *drops) {
                const int chance = static_cast<int>(value.asFloat() + _extraDropHealthAddRate);
                if (!rollBelow(chance)) continue;
                if (dropHealthOrBombAtPosition(point, !_isMirror) == 1 && hud)
                    hud->showExtraDropLabel(_extraDropLabelID, point);
            }
        }
    }

    if (!_isMirror && result.perfect && AdventureManager::getInstance()->getIsRunningAdventure()) {
        for (const auto& [lootId, chance] : parseDrops(_perfectExtraDropString))
            if (rollBelow(chance) && lootId > 0) layer->dropPerfectItem(lootId, point);
    }
}
