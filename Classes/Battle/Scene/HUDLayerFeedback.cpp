// The display's combat feedback: floating numbers and words, the combo
// counter, grade and bonus banner, and the kill effects.

#include "Battle/Scene/AtlasLabelPlus.h"
#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/ComboGradeSprite.h"
#include "Battle/Scene/ComboIndicator.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/DamageType.h"
#include "Core/DataManager.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/TableFileName.h"
#include "engine/base/Log.h"
#include "engine/scene/CallFuncN.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/JumpTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"

using engine::lookup;

namespace {

constexpr const char* kCaller = "battle display";
// Indexed by the combo grade, so the order is the meaning: 0 plays "play_D" and 5 plays "play_SS".
// A new grade needs its entry here and a matching kGradeCount, which is the bound showComboGrade
// tests before indexing.
constexpr const char* kGradeTimelines[] = {"play_D", "play_C", "play_B", "play_A", "play_S", "play_SS"};
constexpr int kGradeCount = 6;
// Bits of the death code, tested with & in showKillEffect. Poison has no constant because it is
// the case left over when neither of these bits is set.
constexpr int kKindAir = 1;
constexpr int kKindPerfect = 2;
constexpr int kExtraGold = 0;
constexpr int kExtraHealth = 1;

bool constantOn(const char* key) { return DataManager::getInstance()->getConstantParam(key).asBool(); }

}  // namespace

// ------------------------------------------------------------ jumping labels

const HUDLayer::JumpingLabelStyle& HUDLayer::labelStyle(const char* groupKey) {
    // The map's transparent comparison lets this search use the C string directly, so a hit on a
    // kept group builds no std::string.
    if (auto kept = _labelStyles.find(groupKey); kept != _labelStyles.end()) return kept->second;
    const engine::VariantMap& desc = group(groupKey);
    JumpingLabelStyle style;
    style.startRangeX = lookup(desc, "StartRangeX").asFloat();
    style.startRangeY = lookup(desc, "StartRangeY").asFloat();
    style.targetRangeX = lookup(desc, "JumpTargetRangeX").asFloat();
    style.targetRangeY = lookup(desc, "JumpTargetRangeY").asFloat();
    style.jumpTime = lookup(desc, "JumpTime").asFloat();
    style.jumpHeight = lookup(desc, "JumpHeight").asFloat();
    style.fadeTime = lookup(desc, "FadeTime").asFloat();
    style.name = lookup(desc, "Name").asString();
    style.font = lookup(desc, "NumFontName").asString();
    style.fontPlain = TableFileName::isPlain(style.font);
    style.fontWidth = lookup(desc, "NumFontWidth").asInt();
    style.fontHeight = lookup(desc, "NumFontHeight").asInt();
    style.fontGap = lookup(desc, "NumFontGap").asInt();
    // Map entries do not move when others are added, so the returned reference outlives later
    // calls for other groups. It ends when the map is emptied, so callers use it at once and do
    // not store it.
    return _labelStyles.emplace(groupKey, std::move(style)).first->second;
}

// Places the label at a random offset from base, then runs a jump and a fade side by side. The end
// of the fade, not of the jump, removes the label: with a jump of 1.0 s and a fade of 0.6 s it
// disappears at 0.6 s, still in the air.
void HUDLayer::showJumpingLabel(const JumpingLabelStyle& style, engine::Node* node, const engine::Vec2& base,
                                bool word) {
    // Start and target are drawn in separate statements to fix the order of the draws. The target
    // is measured from the drawn start, not from base, so the two offsets add up.
    const engine::Vec2 start = base + BattleAssets::randomOffset(style.startRangeX, style.startRangeY);
    const engine::Vec2 target = start + BattleAssets::randomOffset(style.targetRangeX, style.targetRangeY);
    // Tested only after the draws: a label whose sprite or font could not be made still uses up
    // its four, and later users of the random source get the same values either way.
    if (!node) return;
    node->setPosition(start);
    addChild(node);
    node->runAction(engine::JumpTo::create(style.jumpTime, target, style.jumpHeight, 1));
    node->runAction(engine::Sequence::create(engine::FadeOut::create(style.fadeTime),
                                             engine::CallFuncN::create([this, word](engine::Node* label) {
                                                 if (word)
                                                     stopExtraLabel(label);
                                                 else
                                                     stopDamageLabel(label);
                                             })));
}

void HUDLayer::showWordLabel(const char* groupKey, const engine::Vec2& base) {
    const JumpingLabelStyle& style = labelStyle(groupKey);
    // The sprite may be null here; showJumpingLabel accepts that and still makes its draws.
    showJumpingLabel(style, BattleAssets::localizedSprite(style.name, kCaller), base, true);
}

void HUDLayer::showNumberLabel(const char* groupKey, int number, const engine::Vec2& base) {
    const JumpingLabelStyle& style = labelStyle(groupKey);
    // A name that is not plain is refused, with its log line, as each label asks.
    const std::string font = style.fontPlain ? style.font : BattleAssets::plainName(style.font, kCaller);
    showJumpingLabel(
        style,
        AtlasLabelPlus::create(std::to_string(number), font, style.fontWidth, style.fontHeight, style.fontGap, '0'),
        base, false);
}

// Chooses one number style and at most one word. Perfect beats critical, which beats air, and
// poison replaces whatever was chosen: a critical poison hit shows the poison number and the
// poison word. A plain hit shows the number alone, so it costs four draws where the others cost
// eight.
void HUDLayer::showDamageLabel(int damage, bool critical, bool air, bool perfect, int damageType,
                               engine::Vec2 position) {
    const char* number = "NormalDamageDesc";
    const char* word = nullptr;
    if (perfect) {
        number = "PerfectDamageDesc";
        word = "PerfectLableDesc";
    } else if (critical) {
        number = "CritcalDamageDesc";
        word = "CritcalLableDesc";
    } else if (air) {
        number = "AirDamageDesc";
        word = "AirLableDesc";
    }
    if (damageType == DAMAGE_TYPE_POISON) {
        number = "PoisonDamageDesc";
        word = "PoisonLableDesc";
    }
    // The word's four draws come first.
    if (word) showWordLabel(word, position);
    showNumberLabel(number, damage, position);
}

void HUDLayer::showExtraLabel(const std::string& groupKey, engine::Vec2 position) {
    // An unknown group stops here, before labelStyle could keep an entry for it and before any
    // random draw is made.
    if (!_uiTable.count(groupKey)) return;
    showWordLabel(groupKey.c_str(), position);
}

void HUDLayer::showExtraDropLabel(int kind, engine::Vec2 position) {
    if (kind == kExtraGold)
        showWordLabel("ExtraGoldLableDesc", position);
    else if (kind == kExtraHealth)
        showWordLabel("ExtraHealthLableDesc", position);
}

void HUDLayer::showMultiLabel(engine::Vec2 position) {
    // With the constant off nothing is drawn from the random source either, so this setting also
    // shifts the values that later labels get.
    if (constantOn("FLURRY_ENABLE")) showWordLabel("MultiLableDesc", position);
}

// Ends a label early or at the end of its fade; both kinds of label come through here. The jump
// may still be running at that point, so every action is stopped before the node leaves the layer.
void HUDLayer::stopDamageLabel(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

void HUDLayer::stopExtraLabel(engine::Node* node) { stopDamageLabel(node); }

// ------------------------------------------------------------------- combos

void HUDLayer::setupComboDisplay() {
    const engine::VariantMap& combo = group("NormalComboDesc");
    _comboIndicator = ComboIndicator::create();
    // Creation and initialisation are separate steps and either can fail. On failure the pointer
    // is reset to null below, which is what addCombo and stopCombo test.
    if (_comboIndicator &&
        _comboIndicator->initWithString("0", BattleAssets::plainName(lookup(combo, "NumFontName").asString(), kCaller),
                                        lookup(combo, "NumFontWidth").asInt(), lookup(combo, "NumFontHeight").asInt(),
                                        lookup(combo, "NumFontGap").asInt(), '0')) {
        _comboIndicator->setPosition(lookup(combo, "X").asFloat(), lookup(combo, "Y").asFloat());
        addChild(_comboIndicator);
        // Visibility doubles as the "combo running" state: addCombo plays the entrance only when
        // it finds the counter hidden.
        _comboIndicator->setVisible(false);
        _comboIndicator->setupEnter(combo);
        engine::Sprite* hit = BattleAssets::localizedSprite(lookup(combo, "HitName").asString(), kCaller);
        if (hit) {
            hit->setPosition(lookup(combo, "HitOffsetX").asFloat(), lookup(combo, "HitOffsetY").asFloat());
            // A child of the counter, so the word is placed relative to it and shows, hides and
            // moves with it.
            _comboIndicator->addChild(hit);
        }
    } else {
        ENGINE_WARN("%s: the combo counter cannot be made", kCaller);
        _comboIndicator = nullptr;
    }

    _comboGrade = ComboGradeSprite::create(group("NormalComboGrade"));
    if (_comboGrade) addChild(_comboGrade);

    _comboBonus = BattleAssets::readElement("Battle_comboBonus.uilx", this);
    if (_comboBonus) {
        const engine::VariantMap& bonus = group("ComboBonusDesc");
        _comboBonus->setPosition(lookup(bonus, "X").asFloat(), lookup(bonus, "Y").asFloat());
        addChild(_comboBonus);
        _comboBonus->setVisible(false);
    }
}

void HUDLayer::addCombo(bool isMirror, int count) {
    // Both sides share one counter. During an adventure the enemy's combos are ignored, here and
    // in stopCombo and showComboGrade, so they neither overwrite nor hide the player's.
    if (isMirror && AdventureManager::getInstance()->getIsRunningAdventure()) return;
    if (!_comboIndicator) return;
    // The entrance plays once per combo and the shake on every hit: counts 1, 2, 3 give one
    // entrance and three shakes.
    if (!_comboIndicator->isVisible()) {
        _comboIndicator->setVisible(true);
        _comboIndicator->playEnter();
    }
    _comboIndicator->setString(std::to_string(count));
    _comboIndicator->playShake();
}

void HUDLayer::stopCombo(bool isMirror) {
    if (isMirror && AdventureManager::getInstance()->getIsRunningAdventure()) return;
    if (_comboIndicator) {
        // Hiding the counter is also what makes the next addCombo play its entrance again. The
        // bonus banner is not touched here.
        _comboIndicator->setVisible(false);
        _comboIndicator->stopAllActions();
    }
    if (_comboGrade) _comboGrade->setVisible(false);
}

void HUDLayer::showComboGrade(int grade, bool isMirror) {
    if (isMirror && AdventureManager::getInstance()->getIsRunningAdventure()) return;
    if (_comboGrade) {
        _comboGrade->setVisible(true);
        _comboGrade->setCurrentRate(grade);
    }
    // The range test guards the timeline table only; the grade sprite above has already been given
    // the value as it came.
    if (_comboBonus && grade >= 0 && grade < kGradeCount) {
        _comboBonus->setVisible(true);
        BattleAssets::runTimeline(_comboBonus, kGradeTimelines[grade], kCaller);
    }
}

// ------------------------------------------------------------- kill effects

void HUDLayer::showKillEffect(int killKind) {
    if (!constantOn("MULTI_KILL_LABLE_ENABLE")) return;
    // One effect at a time: while one is on screen further kills are dropped, not queued, until
    // singleKillEffectEnd removes it.
    if (killKind == 0 || getChildByTag(kSingleKillTag)) return;
    engine::Node* effect = BattleAssets::readElement("Elm_singleKillEffect.uilx", this);
    if (!effect) return;
    const engine::VariantMap& desc = group("KillEffectDesc");
    effect->setPosition(lookup(desc, "SingleKillEffectEnterX").asFloat(),
                        lookup(desc, "SingleKillEffectEnterY").asFloat());
    addChild(effect, 0, kSingleKillTag);
    // Air wins over perfect, and poison is the remainder: code 3 (air and perfect) plays the air
    // kill, 6 (perfect and poison) the perfect kill, 4 the poison kill.
    const char* timeline = (killKind & kKindAir)       ? "play_air_kill"
                           : (killKind & kKindPerfect) ? "play_perfect_kill"
                                                       : "play_poison_kill";
    BattleAssets::runTimeline(effect, timeline, kCaller);
}

// Finds the effect by its tag and ignores the node passed in. Removing it is what lets
// showKillEffect show the next one.
void HUDLayer::singleKillEffectEnd(engine::Node*) {
    if (getChildByTag(kSingleKillTag)) removeChildByTag(kSingleKillTag, true);
}

void HUDLayer::showMultiKillEffect(int count) {
    if (!constantOn("MULTI_KILL_LABLE_ENABLE")) return;
    // Lets through 0 and 2 to 5 only. This keeps the index inside kBanners and away from its empty
    // slot 1.
    if (count != 0 && (count < 2 || count > 5)) return;
    // An effect still on screen is reused and switched to the new banner, so a double kill that
    // becomes a triple keeps the same node.
    engine::Node* effect = getChildByTag(kMultiKillTag);
    if (!effect) {
        effect = BattleAssets::readElement("Elm_multiKillEffect.uilx", this);
        if (!effect) return;
        const engine::VariantMap& desc = group("KillEffectDesc");
        effect->setPosition(lookup(desc, "MultiKillEffectEnterX").asFloat(),
                            lookup(desc, "MultiKillEffectEnterY").asFloat());
        addChild(effect, kMultiKillZ, kMultiKillTag);
        // Counted once per node, not per banner, and paired with the decrement in
        // multiKillEffectEnd. A double then a triple on the same node raise the count by one in
        // total.
        if (GameLayer* world = gameLayer()) world->setKillEffectActiveCount(world->getKillEffectActiveCount() + 1);
    }
    struct Banner {
        const char* sound;
        const char* timeline;
    };
    // Indexed by count; slot 1 only fills the gap so that 2 lands on the double kill.
    static constexpr Banner kBanners[] = {{"Oneturnkill.mp3", "play_one_turn"}, {nullptr, nullptr},
                                          {"Double_kill.mp3", "play_double"},   {"Triple_kill.mp3", "play_triple"},
                                          {"Fouth_kill.mp3", "play_quadra"},    {"Fivth_kill.mp3", "play_penta"}};
    SoundController::getInstance()->playSound(kBanners[count].sound);
    BattleAssets::runTimeline(effect, kBanners[count].timeline, kCaller);
    // The one-turn banner is now playing, so the pending request is dropped; otherwise
    // multiKillEffectEnd would play it a second time.
    if (count == 0) _isOneTurnKill = false;
}

void HUDLayer::multiKillEffectEnd(engine::Node*) {
    engine::Node* effect = getChildByTag(kMultiKillTag);
    if (!effect) return;
    // A one-turn kill flagged while another banner was playing gets its turn now, on the same
    // node. The flag is cleared and the active count left raised, so the end of this second banner
    // comes back here and takes the removal path below.
    if (_isOneTurnKill) {
        SoundController::getInstance()->playSound("Oneturnkill.mp3");
        BattleAssets::runTimeline(effect, "play_one_turn", kCaller);
        _isOneTurnKill = false;
        return;
    }
    if (GameLayer* world = gameLayer()) world->setKillEffectActiveCount(world->getKillEffectActiveCount() - 1);
    removeChild(effect, true);
}
