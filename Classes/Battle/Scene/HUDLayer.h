#pragma once
// The battle's heads-up display: each side's action gauge with its points,
// the turn banner, the rage cut-in, the chest and gold counters, the area
// step (adventure), the race display (all but duels), the challenge pad and
// the retire button, and the combat feedback: floating numbers and words,
// the combo counter with its grade and bonus banner, and the kill effects.
// It decides nothing about the fight: every value is handed to it or read
// from the running mode's record.
//
// Loading: setupWithScene starts five steps, one per frame, from the table
// "UI_<class>.plist" (a private copy) and the element layouts; the last one
// hands over to the scene (loadingLayerEnd). Floating labels draw their
// jumps from the battle's one random source (four draws a label).
//
// Children by tag: 10 the area step display, 21 the multi-kill effect, 22
// the single-kill effect. Z: the menu and the challenge pad 100, the
// multi-kill effect 101, the rest 0.
//
// Ownership: a child of the battle scene; its widgets are its children and
// the pointers kept here are not extra references. The scene is not held.
// Main thread only.

#include <functional>
#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine
class ActionBarSprite;
class ChallengePad;
class ComboGradeSprite;
class ComboIndicator;
class GameLayer;
class GameScene;
class LootItemIndicator;
class RageEffect;

class HUDLayer : public engine::Layer, public engine::LayoutSelectorResolver {
public:
    static constexpr int kLoadingSteps = 5;
    static constexpr int kClawTag = 10;
    static constexpr int kClawLabelTag = 0;
    static constexpr int kMultiKillTag = 21;
    static constexpr int kSingleKillTag = 22;
    static constexpr int kMenuZ = 100;
    static constexpr int kChallengePadZ = 100;
    static constexpr int kMultiKillZ = 101;
    static constexpr int kLootEnterAction = 134;
    static constexpr int kLootStayAction = 135;
    static constexpr float kTurnTextScale = 2.0f;
    static constexpr float kLootEnterSeconds = 0.5f;
    static constexpr float kLootStaySeconds = 5.0f;
    static constexpr float kLootFadeSeconds = 0.5f;

    static HUDLayer* create();

    virtual bool getIsOneTurnKill() const { return _isOneTurnKill; }
    virtual void setIsOneTurnKill(bool value) { _isOneTurnKill = value; }
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    // --- loading
    virtual void setupWithScene(GameScene* scene);
    void updateLoading(float dt);
    int getLoadingStep() const { return _loadingStep; }

    // --- gauges and banner (mirror: true for the enemy side)
    // Each gauge's level becomes its side's living fighters.
    virtual void updateActionBarLevel();
    virtual void updateActionBar(float rate, bool isMirror);
    virtual void updateActionPoint(int points, bool isMirror);
    virtual void showAPLabel(int points, bool isMirror);
    virtual void showParalyzeEffect(bool isMirror);
    // The turn banner of a TurnState: 1 and 2 enter, 0 leaves, 3 and 4 nothing.
    virtual void updateTurnName(int turnState);
    virtual void updateHUDStep();
    void turnTextOver(engine::Node* node);

    // --- rage cut-in: the world is paused until "rageEffectOver"
    virtual void normalRageStart(int animalId, int rarity, engine::Vec2 position);
    virtual bool isRagePlaying() const;
    void rageEffectOver(engine::Node* node);

    // --- loot counters
    virtual void updateChest();
    virtual void updateGold();
    virtual engine::Vec2 getChestPos() const;
    virtual engine::Vec2 getGoldPos() const;
    // Brings both counters in, or keeps them in for another 5 s.
    virtual void showLoot();
    void lootEntered();
    void setupLoots();
    void setupLootsRift();

    // --- retire; ignored while loading, during the cut-in and once decided
    void retireGame(engine::Ref* sender = nullptr);
    void debugMenuToggle();

    // --- combat feedback
    virtual void showDamageLabel(int damage, bool critical, bool air, bool perfect, int damageType,
                                 engine::Vec2 position);
    // The word of that UI-table group; nothing when the table lacks it.
    virtual void showExtraLabel(const std::string& groupKey, engine::Vec2 position);
    // 0 extra gold, 1 extra health; other kinds nothing.
    virtual void showExtraDropLabel(int kind, engine::Vec2 position);
    virtual void showMultiLabel(engine::Vec2 position);
    virtual void addCombo(bool isMirror, int count);
    virtual void stopCombo(bool isMirror);
    virtual void showComboGrade(int grade, bool isMirror);
    // Death code bits: 1 air, 2 perfect, 4 poison.
    virtual void showKillEffect(int killKind);
    // 0 a one-turn kill, 2 to 5 the kills of a turn.
    virtual void showMultiKillEffect(int count);
    void stopDamageLabel(engine::Node* node);
    void stopExtraLabel(engine::Node* node);
    void multiKillEffectEnd(engine::Node* node);
    void singleKillEffectEnd(engine::Node* node);

    // --- what is shown
    const engine::VariantMap& getUITable() const { return _uiTable; }
    ActionBarSprite* getActionBar(bool isMirror) const { return isMirror ? _mirrorBar : _normalBar; }
    ComboIndicator* getComboIndicator() const { return _comboIndicator; }
    ComboGradeSprite* getComboGradeSprite() const { return _comboGrade; }
    engine::Node* getComboBonus() const { return _comboBonus; }
    RageEffect* getRageEffect() const { return _rageEffect; }
    engine::Node* getRageBurst() const { return _rageBurst; }
    engine::Node* getTurnBoard() const { return _turnBoard; }
    engine::Node* getTurnText() const { return _turnText; }
    engine::Node* getRaceDisplay() const { return _raceDisplay; }
    ChallengePad* getChallengePad() const { return _challengePad; }
    LootItemIndicator* getGoldIndicator() const { return _goldIndicator; }
    LootItemIndicator* getChestIndicator() const { return _chestIndicator; }
    engine::Menu* getMenu() const { return _menu; }
    engine::MenuItem* getRetireButton() const { return _retireButton; }

private:
    const engine::VariantMap& group(const char* key) const;
    GameLayer* gameLayer() const;
    void setupActionBars();
    void setupComboDisplay();
    void setupTurnBoard();
    void setupChallengePad();
    void setupRageEffect();
    void setupLootIndicators();
    void setupRetireButton();
    // A floating label group of the UI table as its labels use it; read once
    // per table (every hit shows one or two).
    struct JumpingLabelStyle {
        float startRangeX = 0.0f;
        float startRangeY = 0.0f;
        float targetRangeX = 0.0f;
        float targetRangeY = 0.0f;
        float jumpTime = 0.0f;
        float jumpHeight = 0.0f;
        float fadeTime = 0.0f;
        // Word labels: the frame as the table names it.
        std::string name;
        // Number labels: the font as the table names it, and whether that
        // name is plain (a name that is not is refused, and logged, each time).
        std::string font;
        bool fontPlain = false;
        int fontWidth = 0;
        int fontHeight = 0;
        int fontGap = 0;
    };
    const JumpingLabelStyle& labelStyle(const char* groupKey);
    // The floating label procedure: four draws, a jump and a fade.
    void showJumpingLabel(const JumpingLabelStyle& style, engine::Node* node, const engine::Vec2& base, bool word);
    void showWordLabel(const char* groupKey, const engine::Vec2& base);
    void showNumberLabel(const char* groupKey, int number, const engine::Vec2& base);
    int lootCount(bool chest) const;

    int _loadingStep = 0;
    GameScene* _scene = nullptr;
    engine::VariantMap _uiTable;
    // labelStyle's answers for _uiTable; emptied whenever it is assigned.
    std::map<std::string, JumpingLabelStyle, std::less<>> _labelStyles;
    ComboIndicator* _comboIndicator = nullptr;
    ActionBarSprite* _normalBar = nullptr;
    ActionBarSprite* _mirrorBar = nullptr;
    ComboGradeSprite* _comboGrade = nullptr;
    engine::Node* _comboBonus = nullptr;
    RageEffect* _rageEffect = nullptr;
    engine::Node* _rageBurst = nullptr;
    engine::Node* _turnBoard = nullptr;
    engine::Node* _turnText = nullptr;
    bool _lastTurnMirror = false;
    LootItemIndicator* _goldIndicator = nullptr;
    engine::Vec2 _goldStart;
    engine::Vec2 _goldEnd;
    LootItemIndicator* _chestIndicator = nullptr;
    engine::Vec2 _chestStart;
    engine::Vec2 _chestEnd;
    engine::Menu* _menu = nullptr;
    bool _isOneTurnKill = false;
    engine::Node* _raceDisplay = nullptr;
    ChallengePad* _challengePad = nullptr;
    engine::MenuItem* _retireButton = nullptr;
};
