/*
 * Turns one reward payload into changes on the player singleton. neededValues says how many values
 * a type must hold for the given source, and credit tests the list against that count before its
 * own switch reads the values by index. The two switches have to agree: a new type needs a count
 * in the first and a case in the second, and the count must cover the highest index that case
 * reads. Animals and materials also refresh the reformable list, after which the navigator checks
 * its icons.
 */
#include "UIScene/Economy/RewardCredit.h"

#include "Core/Frame/HubScene.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

constexpr int kAnimalDescLength = 17;

// Quietly does nothing when the hub is null, is not a UIScene or has another kind of navigation
// layer; the reward itself is already credited by then.
void tellNavigator(HubScene* hub) {
    auto* scene = dynamic_cast<UIScene*>(hub);
    if (!scene) return;
    if (auto* navigator = dynamic_cast<HubNavigator*>(scene->getNavLayer())) navigator->checkNewIcon();
}

int at(const engine::VariantList& goods, std::size_t index) { return goods[index].asInt(); }

}  // namespace

int RewardCredit::neededValues(Source source, int type) {
    const bool bonus = source == Source::LoginBonus;
    switch (type) {
        case 0:
        case 2:
        case 6:
        case 8:
        case 11:
            return 1;
        case 3:
            return kAnimalDescLength;
        case 4:
        case 5:
            return 2;
        case 7:
            // Zero makes credit return false before the size test, so nothing is logged. Type 9
            // from an achievement stops there, while from a login bonus it needs two values,
            // goods[0] and goods[1].
            return bonus ? 1 : 0;
        case 9:
            return bonus ? 2 : 0;
        case 10:
            return bonus ? 3 : 0;
        default:
            return 0;
    }
}

bool RewardCredit::credit(Source source, int type, const engine::VariantList& goods, HubScene* hub) {
    const int needed = neededValues(source, type);
    if (needed == 0) return false;
    if (static_cast<int>(goods.size()) < needed) {
        ENGINE_LOG("reward of type %d carries %zu values, %d needed; nothing credited", type, goods.size(), needed);
        return false;
    }
    PlayerManager* player = PlayerManager::getInstance();
    switch (type) {
        case 0:
            player->addGold(at(goods, 0));
            break;
        case 2:
            player->addDiamond(at(goods, 0));
            break;
        case 3:
            // A negative result counts as not credited, so the refresh and the navigator are
            // skipped.
            if (player->addAnimalByAnimalDesc(goods) < 0) return false;
            player->refreshReformableAnimalArray();
            tellNavigator(hub);
            break;
        case 4:
            // The pair is [unique id, equipment id].
            player->addEquipmentByEquipID(at(goods, 1), at(goods, 0));
            break;
        case 5:
            player->addMaterialByMatID(at(goods, 0), at(goods, 1));
            player->refreshReformableAnimalArray();
            tellNavigator(hub);
            break;
        case 6:
            player->addRaidCard(at(goods, 0));
            break;
        case 7:
            player->addRiftCoin(at(goods, 0));
            break;
        case 8:
            player->addFeat(at(goods, 0));
            break;
        case 9:
            // Energy and its time are set, not added, so the payload carries the new state; in
            // type 10 only the experience is added.
            player->setPlayerEnergy(at(goods, 0));
            player->setPlayerEnergyTime(at(goods, 1));
            break;
        case 10:
            player->addPlayerExp(at(goods, 0));
            player->setPlayerEnergy(at(goods, 1));
            player->setPlayerEnergyTime(at(goods, 2));
            break;
        case 11:
            player->rageFruitCount += at(goods, 0);
            break;
        default:
            return false;
    }
    return true;
}
