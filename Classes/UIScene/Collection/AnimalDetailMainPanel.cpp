/*
 * Shows one animal's name, icon, level and stats, either from the player's list by index or from a
 * plain description list. Both setup overloads fill the labels and then schedule update, which
 * each frame refreshes the tabs, the feat cost and the reform mark. The doAnimal methods read the
 * stats again from PlayerManager and start effects; a pending flag then lets update notice the end
 * of a star or rare effect and ask the dialog for the result. Button presses are forwarded to the
 * dialog. Children are found by tag, and most missing ones are skipped.
 */
#include "UIScene/Collection/AnimalDetailMainPanel.h"

#include "Core/LabelText.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/Widgets/VisibleSwitchSprite.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/AnimalDetailIcon.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr engine::Color3B kShortColor{255, 0, 0};
// Both the star and the rare effect sprites play this timeline.
constexpr const char* kEvolveTimeline = "animal_evolve";

// Accepts null, so a layout may leave out a child and callers can pass a lookup result directly.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

AnimalDetailMainPanel* AnimalDetailMainPanel::create() { return engine::createAndInit<AnimalDetailMainPanel>(); }

// Looks the name up in a fixed table and returns a handler that calls the matching dialog method.
// Another target or an unknown name gives an empty handler.
engine::MenuHandler AnimalDetailMainPanel::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    using Action = void (AnimalDetailLayer::*)();
    // Static, so the table is built once; the handler copies the member pointer out of it. A new
    // button needs a row here and a public method without parameters on AnimalDetailLayer.
    static const std::pair<const char*, Action> kBindings[] = {
        {"closePress", &AnimalDetailLayer::closePress},        {"equipPress", &AnimalDetailLayer::equipPanelPress},
        {"evolvePress", &AnimalDetailLayer::evolvePanelPress}, {"skillPress", &AnimalDetailLayer::skillPanelPress},
        {"upgradePress", &AnimalDetailLayer::upgradePress},    {"previousPress", &AnimalDetailLayer::goToPrevious},
        {"nextPress", &AnimalDetailLayer::goToNext},           {"animalCardPress", &AnimalDetailLayer::showAnimalCard},
    };
    for (const auto& binding : kBindings)
        if (name == binding.first)
            return [this, action = binding.second](engine::Ref*) {
                // Read before the press: a close replaces the dialog and this
                // panel with it, and nothing of them is touched afterwards.
                AnimalDetailLayer* dialog = _parentLayer;
                // The dialog is looked up at press time, not when the handler is made, so handlers
                // may be resolved before setup has run.
                if (dialog) (dialog->*action)();
            };
    return {};
}

// Returns true just for the two names it stores; false tells the caller that the property was not
// taken.
bool AnimalDetailMainPanel::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                   const engine::Variant& value) {
    if (target != this) return false;
    if (name == "labelMoveY")
        _labelMoveY = value.asFloat();
    else if (name == "labelMoveTime")
        _labelMoveTime = value.asFloat();
    else
        return false;
    return true;
}

// Looked up on each call and null when the child is absent or of another type, so callers test the
// result.
AnimalDetailIcon* AnimalDetailMainPanel::icon() const { return dynamic_cast<AnimalDetailIcon*>(getChildByTag(kIcon)); }

// These three getters report what the icon shows, not what PlayerManager holds. Without an icon
// the ID is -1, while rare and star are 0.
int AnimalDetailMainPanel::getAnimalID() const { return icon() ? icon()->getAnimalID() : -1; }
int AnimalDetailMainPanel::getAnimalRare() const { return icon() ? icon()->getRare() : 0; }
int AnimalDetailMainPanel::getAnimalStar() const { return icon() ? icon()->getStar() : 0; }

// Also caches the two effect sprites that update and the doAnimal methods use, so setup has to
// call it before either effect can play.
void AnimalDetailMainPanel::hideEffects() {
    _starEffect = dynamic_cast<VisibleSwitchSprite*>(getChildByTag(kStarEffect));
    _rareEffect = dynamic_cast<VisibleSwitchSprite*>(getChildByTag(kRareEffect));
    show(_starEffect, false);
    show(_rareEffect, false);
}

// Copies level and stats for _listIndex into the fields. Call it after any change to the animal,
// and before code that uses _level or writes the labels.
void AnimalDetailMainPanel::readStats() {
    PlayerManager* player = PlayerManager::getInstance();
    _level = player->getAnimalLevelByListID(_listIndex);
    _attack = player->getAnimalAttackByListID(_listIndex);
    _defend = player->getAnimalDefendByListID(_listIndex);
    _hp = player->getAnimalHPByListID(_listIndex);
    _recover = player->getAnimalRecoverByListID(_listIndex);
}

// The out arguments go hp, attack, defend, recover, but updateLabelOfAttack takes attack, defend,
// hp, recover. All are ints, so a swapped pair would compile and show the wrong gain.
void AnimalDetailMainPanel::writeStatsWithGains() {
    int hp = 0, attack = 0, defend = 0, recover = 0;
    PlayerManager::getInstance()->calculateAnimalAttributeDiffByListID(_listIndex, hp, attack, defend, recover);
    updateLabelOfAttack(_attack, _defend, _hp, _recover, attack, defend, hp, recover);
}

void AnimalDetailMainPanel::showPreviousNext() {
    // Without a dialog both arrows are hidden.
    const bool shown = _parentLayer && _parentLayer->showNextPrevious();
    if (engine::Node* buttons = getChildByTag(kButtons)) {
        show(buttons->getChildByTag(kPrevious), shown);
        show(buttons->getChildByTag(kNext), shown);
    }
}

void AnimalDetailMainPanel::setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode) {
    setupWithLayer(dialog);
    PlayerManager* player = PlayerManager::getInstance();
    _listIndex = listIndex;
    const int id = player->getAnimalIDByListID(listIndex);
    const int rare = player->getAnimalRareByListID(listIndex);
    const int star = player->getAnimalStarByListID(listIndex);
    // Needs _listIndex, and has to precede setNoramlArrange and the max mark, which both test
    // _level.
    readStats();
    // Mode 1 is the editable one: it picks the level-up arrangements and lets update show the
    // reform mark.
    _editable = mode == 1;
    if (_editable) {
        setNoramlArrange();
    } else {
        widgets::runTimeline(this, "arrange_display");
        show(getChildByTag(kMaxMark), _level > kMaxLevel - 1);
    }
    setAnimalNameByAnimalID(id, rare);
    if (AnimalDetailIcon* shown = icon()) shown->setupWithAnimalID(id, rare, star);
    // Levels are stored from zero and shown from one, so a stored 0 reads "1" and the stored
    // maximum of 99 reads "100".
    LabelText::set(getChildByTag(kLevel), std::to_string(_level + 1));
    hideEffects();
    showPreviousNext();
    writeStatsWithGains();
    scheduleUpdate();
}

// Shows an animal described by values. With fewer than 4 entries the name, icon and level stay as
// they were; with 4 to 15 these are set but the stats are not.
void AnimalDetailMainPanel::setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, const engine::VariantList& desc,
                                                       int mode) {
    setupWithLayer(dialog);
    PlayerManager* player = PlayerManager::getInstance();
    // -1 marks that there is no list entry behind the panel; with _editable false, update never
    // queries the reform state for it.
    _listIndex = -1;
    _editable = false;
    widgets::runTimeline(this, mode == 2 ? "arrange_preview" : "arrange_display");
    hideEffects();
    if (desc.size() >= 4) {
        const int id = desc[0].asInt();
        const int rare = desc[2].asInt();
        const int star = desc[3].asInt();
        // The level is not in the list itself; it is derived from the ID and entry 1.
        _level = player->getAnimalLevelByAnimalID(id, desc[1].asInt());
        setAnimalNameByAnimalID(id, rare);
        if (AnimalDetailIcon* shown = icon()) shown->setupWithAnimalID(id, rare, star);
        LabelText::set(getChildByTag(kLevel), std::to_string(_level + 1));
        if (desc.size() >= 16) {
            int values[7];
            // Takes entries 4, 5, 6 for i = 0 to 2 and 12 to 15 for i = 3 to 6 (9 + 3 = 12, 9 + 6
            // = 15). The highest index is 15, hence the size test of 16.
            for (int i = 0; i < 7; ++i) values[i] = desc[static_cast<std::size_t>(i < 3 ? 4 + i : 9 + i)].asInt();
            // The four getters share one signature, so one lambda serves them all. They take star
            // before rare, the reverse of the icon's setup.
            const auto stat = [&](auto getter) {
                return (player->*getter)(id, _level, star, rare, values[0], values[1], values[2], values[3], values[4],
                                         values[5], values[6]);
            };
            // Zero gains hide the four gain labels.
            updateLabelOfAttack(stat(&PlayerManager::getAnimalAttackByAnimalID),
                                stat(&PlayerManager::getAnimalDefendByAnimalID),
                                stat(&PlayerManager::getAnimalHPByAnimalID),
                                stat(&PlayerManager::getAnimalRecoverByAnimalID), 0, 0, 0, 0);
        }
    }
    showPreviousNext();
    show(getChildByTag(kMaxMark), _level > kMaxLevel - 1);
    scheduleUpdate();
}

// Picks the arrangement for an editable animal from its level. With a player limit of 40, level 39
// gets "arrange_normal" and level 40 "arrange_normal_level_limit"; level 99 gets the max-level one
// whatever the limit.
void AnimalDetailMainPanel::setNoramlArrange() {
    PlayerManager* player = PlayerManager::getInstance();
    if (_level < kMaxLevel) {
        // Cached for the cost label and for doAnimalUpgrade, which spends this amount. At the
        // maximum level it is not refreshed.
        _levelUpFeat = player->getAnimalLevelUpFeatByListID(_listIndex);
        widgets::runTimeline(
            this, _level < player->getPlayerMaxAnimalLevel() ? "arrange_normal" : "arrange_normal_level_limit");
    } else {
        widgets::runTimeline(this, "arrange_normal_max_level");
    }
}

// There is one name label per colour, at tags 15 to 18. Colour 2 shows tag 17 and hides the other
// three; just the shown label gets its text. A colour outside 0 to 3 would leave them all hidden.
void AnimalDetailMainPanel::setAnimalNameByAnimalID(int animalID, int rare) {
    const int colour = PlayerManager::getAnimalColorRareByRare(rare);
    for (int c = 0; c < 4; ++c) {
        engine::Node* label = getChildByTag(kName + c);
        if (!label) continue;
        label->setVisible(c == colour);
        if (c == colour)
            if (auto* name = dynamic_cast<LocalizedBitmapFontLabel*>(label))
                name->setLocKey(PlayerManager::getInstance()->getAnimalDisplayNameByAnimalID(animalID, rare));
    }
}

// Writes the four values with their gains and keeps the values in the fields. A gain below 1 hides
// its label, so zero and negative differences are not shown.
void AnimalDetailMainPanel::updateLabelOfAttack(int attack, int defend, int hp, int recover, int attackGain,
                                                int defendGain, int hpGain, int recoverGain) {
    const struct {
        int label;
        int gainLabel;
        int value;
        int gain;
    } rows[] = {{kAttack, kAttackGain, attack, attackGain},
                {kDefend, kDefendGain, defend, defendGain},
                {kHp, kHpGain, hp, hpGain},
                {kRecover, kRecoverGain, recover, recoverGain}};
    for (const auto& row : rows) {
        engine::Node* label = getChildByTag(row.label);
        // The value is written before the gain is placed, because the placement uses the width of
        // the new text.
        LabelText::set(label, std::to_string(row.value));
        engine::Node* gain = getChildByTag(row.gainLabel);
        if (!gain) continue;
        if (row.gain < 1) {
            gain->setVisible(false);
            continue;
        }
        gain->setVisible(true);
        LabelText::set(gain, "(+" + std::to_string(row.gain) + ")");
        // A value label at x 100 that is 40 wide puts the gain at x 140, on the same y. Without a
        // value label the gain stays where the layout put it.
        if (label)
            gain->setPosition(
                engine::Vec2(label->getPosition().x + label->getContentSize().width, label->getPosition().y));
    }
    _attack = attack;
    _defend = defend;
    _hp = hp;
    _recover = recover;
}

void AnimalDetailMainPanel::refreshMenuItemState(int currentPanel) {
    if (engine::Node* buttons = getChildByTag(kButtons)) {
        // Pairs each tab with its panel index. The tab of the open panel is disabled: with panel 1
        // open, the evolve tab is off and the other two are on.
        const std::pair<int, int> tabs[] = {{kEvolveTab, 1}, {kSkillTab, 0}, {kEquipTab, 2}};
        for (const auto& [tag, panel] : tabs)
            if (auto* tab = dynamic_cast<engine::MenuItem*>(buttons->getChildByTag(tag)))
                if (tab->isEnabled() != (currentPanel != panel)) tab->setEnabled(currentPanel != panel);
    }
    engine::Node* cost = getChildByTag(kFeatCost);
    // The arrangement decides whether the cost shows; a hidden one is left alone.
    if (cost && cost->isVisible()) {
        LabelText::set(cost, std::to_string(_levelUpFeat));
        // Feat equal to the cost is enough and keeps the normal colour; one less turns it red.
        cost->setColor(PlayerManager::getInstance()->getPlayerFeat() < _levelUpFeat ? kShortColor : _costColor);
    }
}

void AnimalDetailMainPanel::update(float) {
    // Without a dialog the index falls back to 0, which marks the skill tab as open.
    refreshMenuItemState(_parentLayer ? _parentLayer->getCurrentPanelIndex() : 0);
    show(getChildByTag(kReformMark),
         _editable && PlayerManager::getInstance()->isAnimalReformAvaliableByListID(_listIndex));
    // An effect counts as finished once its sprite is no longer visible. A missing sprite counts
    // as finished too, so the result still opens.
    if (_starEffectPending && !(_starEffect && _starEffect->isVisible())) {
        _starEffectPending = false;
        // The dialog is replaced here: nothing of this panel is touched after.
        if (_parentLayer) _parentLayer->showEvolveResultDialog();
        return;
    }
    if (_rareEffectPending && !(_rareEffect && _rareEffect->isVisible())) {
        // Cleared before the call so that the result is requested once, not on every later frame.
        _rareEffectPending = false;
        if (_parentLayer) _parentLayer->showRareUpResultDialog();
    }
}

// Spends the feat, adds the exp and then redraws from the new data. The order matters:
// setNoramlArrange replaces _levelUpFeat with the next cost, so the old one has to be spent first.
void AnimalDetailMainPanel::doAnimalUpgrade() {
    PlayerManager* player = PlayerManager::getInstance();
    player->useFeat(_levelUpFeat);
    const int id = player->getAnimalIDByListID(_listIndex);
    player->addAnimalExp(player->getAnimalNextExpByAnimalID(id, player->getAnimalExpByListID(_listIndex)), _listIndex);
    // Has to follow addAnimalExp, since the arrangement and labels below depend on the new level.
    readStats();
    setNoramlArrange();
    LabelText::set(getChildByTag(kLevel), std::to_string(_level + 1));
    writeStatsWithGains();
    widgets::runTimeline(getChildByTag(kLevelEffect), "level_upgrade");
    if (AnimalDetailIcon* shown = icon()) shown->playUpgradeEffect();
    setAnimalNameByAnimalID(id, player->getAnimalRareByListID(_listIndex));
}

// Does not raise the star itself; it reads PlayerManager, which must already hold the new star.
// The name is left alone because it depends on the ID and rare alone.
void AnimalDetailMainPanel::doAnimalUpStar() {
    readStats();
    writeStatsWithGains();
    // Makes update watch the effect and open the result when it ends.
    _starEffectPending = true;
    if (_starEffect) _starEffect->startArrange(kEvolveTimeline);
    if (AnimalDetailIcon* shown = icon())
        shown->playUpgradeStarEffect(PlayerManager::getInstance()->getAnimalStarByListID(_listIndex));
}

void AnimalDetailMainPanel::doAnimalUpRare() {
    PlayerManager* player = PlayerManager::getInstance();
    readStats();
    writeStatsWithGains();
    _rareEffectPending = true;
    if (_rareEffect) _rareEffect->startArrange(kEvolveTimeline);
    const int rare = player->getAnimalRareByListID(_listIndex);
    if (AnimalDetailIcon* shown = icon()) shown->playUpgradeRareEffect(rare);
    // The name is set again because rare selects both its text and its coloured label.
    setAnimalNameByAnimalID(player->getAnimalIDByListID(_listIndex), rare);
}

// Rewrites stats and gains without any effect or change of arrangement.
void AnimalDetailMainPanel::doAnimalEquipRune() {
    readStats();
    writeStatsWithGains();
}
