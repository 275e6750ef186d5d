// The three-area adventure of fixture fighters again, now with the whole
// display in the loop: hits show their labels and feed the combos, deaths
// feed the recorder and drop loot and health orbs, and the world resets in
// place between areas; the battle ends in the clear pad and the result, and
// one seed and clock replay it frame for frame.

#include "Battle/Scene/ComboIndicator.h"
#include "Battle/Scene/GameDeathRecorder.h"
#include "HudFixture.h"
#include "PlayerManager/PlayerManager.h"

namespace {

// A fixture fighter (its hits go through the fighters' damage chain, which
// shows the labels, counts the combos and tells the recorder) whose death
// drops loot and a health orb, as a real fighter's do.
class DisplayBrain : public FixtureBrain {
public:
    static DisplayBrain* create() { return engine::createAndInit<DisplayBrain>(); }

    // The alive flag is read before and after the base class handles the hit, so the drop happens
    // only on the hit that turns a living fighter dead. A later hit on the same body finds
    // wasAlive false and leaves early; without that check each extra hit would drop another item
    // and break the count of nine below.
    void receieveCombatInfo(CombatInfo& hit) override {
        const bool wasAlive = getIsAlive();
        FixtureBrain::receieveCombatInfo(hit);
        if (!wasAlive) return;
        // Survivors drop nothing, and neither do fallen fighters of the player's side: only mirror
        // fighters, the enemies, carry loot here.
        if (getIsAlive() || !getIsMirror()) return;
        const engine::Vec2 at = getCharacter()->getPosition() + engine::Vec2(0, 60);
        world->dropItem(0, at);
        world->dropHealth(at, true);
    }
};

// A world of display fighters whose reset brings the next area's enemies.
class DisplayWorld : public GameLayer {
public:
    static DisplayWorld* create() { return engine::createAndInit<DisplayWorld>(); }

    // The sides are uneven so that the player wins all three areas: life 2600 and damage 300
    // against the enemies' 700 and 120. They stand at x 80, 140 and 200, the enemies at 380, 440
    // and 500.
    void setupPlayerGroup() override {
        for (int i = 0; i < 3; ++i) spawn(false, i, 80.0f + 60 * i, 2600.0f, 20, 300, 8.0f);
    }
    void setupAIGroup() override { enemies(); }
    // The player's fighters are not spawned again; they go on with the life they have left, and
    // only a new enemy group is added. Flags and turn state are cleared before that, and the
    // recorder is reset before it is prepared for the new group.
    void resetGame() override {
        ++resets;
        _winFlag = _loseFlag = false;
        _turnState = TURN_STATE_WAIT;
        enemies();
        if (_deathRecorder) _deathRecorder->resetRecorder();
        prepareForGameDeathRecorder();
        setupActionPoint(true);
        setupActionPoint(false);
        if (_hudLayer) _hudLayer->updateHUDStep();
        resume();
        // The end of loading is handed to the scheduler with no delay instead of being called
        // here, so it runs after this reset has returned.
        scheduleOnce([this](float) { _gameScene->loadingLayerEnd(); }, 0.0f, "displayReset");
    }

    // Not owned: it points into the BattleRun of the current fight. It has to be set before the
    // groups are set up, because spawn copies the pointer into each brain.
    std::vector<std::string>* journal = nullptr;
    // Counts changes of area, not areas: the first enemies come from setupAIGroup, so three areas
    // make two resets.
    int resets = 0;

private:
    void enemies() {
        for (int i = 0; i < 3; ++i) spawn(true, i, 380.0f + 60 * i, 700.0f, 20, 120, 10.0f);
    }
    // Builds one fighter: the character joins the world and gets its body first, then a brain is
    // tied to it in both directions, given its values and registered last, when it is complete.
    // The position number also serves as the character's z-order.
    void spawn(bool isMirror, int position, float x, float life, int provide, int damage, float recover) {
        FixtureCharacter* character = FixtureCharacter::create();
        character->setBodyOffsetX(0);
        character->setBodyOffsetY(28);
        addChild(character, position);
        character->makeBody(this, engine::Vec2(x, getFloorHeight() + 1.0f), isMirror);
        DisplayBrain* brain = DisplayBrain::create();
        brain->world = this;
        brain->journal = journal;
        brain->setCharacter(character);
        character->setBrain(brain);
        // The counter keeps running through the resets, so no two fighters of a battle share an
        // id: the first two groups take 0 to 5, the second area's enemies 6 to 8, the third's 9 to
        // 11.
        brain->setBrainID(_nextID++);
        brain->setPositionID(position);
        brain->setIsMirror(isMirror);
        brain->setIsAlive(true);
        brain->setCurrentBrainState(BRAIN_STATE_IDLE);
        CharacterAttribute attribute;
        // The same life goes into the base and the buffed attributes and into the current life, so
        // a fighter starts at full life with no buff counted.
        attribute.Life = life;
        attribute.LifeRate = 1.0f;
        brain->setBaseAttribute(attribute);
        brain->setBuffedAttribute(attribute);
        brain->setCurrentLifePoint(life);
        brain->provide = provide;
        brain->damage = damage;
        brain->recover = recover;
        registerBrain(brain);
    }
    int _nextID = 0;
};

class DisplayScene : public TestScene {
public:
    static DisplayScene* create() { return engine::createAndInit<DisplayScene>(); }
    // Passes the journal on before the world is returned and keeps the world for the frame loop.
    // The scene's own journal must therefore be set before this runs, which the factory in fight
    // does right after creating the scene.
    GameLayer* createWorld() override {
        DisplayWorld* made = DisplayWorld::create();
        made->journal = journal;
        displayWorld = made;
        return made;
    }
    std::vector<std::string>* journal = nullptr;
    // Stays null until createWorld has run, so the frame loop checks it before reading.
    DisplayWorld* displayWorld = nullptr;
};

// What one battle leaves behind, held as plain values so that a second battle in the same test
// cannot change the first one's figures.
struct BattleRun {
    int frames = 0;
    std::vector<std::string> journal;
    std::vector<std::string> sounds;
    std::string pad;
    int resets = 0;
    int chests = 0;
    int gold = 0;
    unsigned perfect = 0;
};

class DisplayEndToEndTest : public HudTest {
protected:
    // Runs a whole battle and journals the display by polling: after each frame the shown texts
    // are compared with the last ones seen, and only a change adds a line.
    BattleRun fight(long seed) {
        BattleRun run;
        runMode(Mode::Adventure, 3);
        // Every enemy drops a small coin or a wood chest.
        AdventureManager::getInstance()->setupLevelLootBase(
            engine::VariantList{engine::Variant(engine::VariantList{
                                    engine::Variant(engine::VariantList{engine::Variant(3), engine::Variant(5)}),
                                    engine::Variant(engine::VariantList{engine::Variant(2), engine::Variant(4)})}),
                                engine::Variant(engine::VariantList{}), engine::Variant(engine::VariantList{})});
        results.clear();
        clearSounds();
        // Clock and seed are fixed before the battle scene is made, so everything the battle draws
        // or times starts from the same point in each run.
        app.clock().set(2000.0);
        RandomSource::getInstance()->seed(seed);
        DisplayScene* made = nullptr;
        // The factory refers to the locals run and made, so it is good only while this call lasts;
        // each fight registers its own before it changes scene.
        scenes->setBattleSceneFactory([&run, &made]() -> engine::Scene* {
            made = DisplayScene::create();
            made->journal = &run.journal;
            return made;
        });
        scenes->changeBattleScene();
        app.step();
        std::string combo, chest, gold, step;
        int turn = -1;
        // The cap keeps a battle that never ends from hanging the test: results then stays empty
        // and the caller's check on it fails.
        while (results.empty() && run.frames < 40000) {
            app.step();
            ++run.frames;
            // The result scene replaced the battle.
            if (!results.empty()) break;
            HUDLayer* hud = made->getHUDLayer();
            // Until the HUD has done all its loading steps its indicators are not read; such
            // frames still count in run.frames.
            if (!hud || hud->getLoadingStep() < HUDLayer::kLoadingSteps || !made->displayWorld) continue;
            const std::string shownPad = padName(made);
            // The last pad stays in run.pad after it disappears, so the same pad shown twice in a
            // row is journaled once, and the final value is the pad that ended the battle.
            if (!shownPad.empty() && shownPad != run.pad) run.journal.push_back(run.pad = shownPad);
            const int state = made->displayWorld->getCurrentTurnState();
            if (state != turn) run.journal.push_back("turn " + std::to_string(turn = state));
            // A hidden counter reads as "-", so a combo that ends and starts again at the same
            // number is journaled again.
            const std::string nowCombo =
                hud->getComboIndicator()->isVisible() ? hud->getComboIndicator()->getString() : "-";
            if (nowCombo != combo) run.journal.push_back("combo " + (combo = nowCombo));
            if (textOf(hud->getChestIndicator()->getLabel()) != chest)
                run.journal.push_back("chests " + (chest = textOf(hud->getChestIndicator()->getLabel())));
            if (textOf(hud->getGoldIndicator()->getLabel()) != gold)
                run.journal.push_back("gold " + (gold = textOf(hud->getGoldIndicator()->getLabel())));
            // The claw is not there on every frame. The last step text is kept while it is
            // missing, so its return with the same text adds no line.
            if (engine::Node* claw = hud->getChildByTag(HUDLayer::kClawTag)) {
                const std::string now = textOf(claw->getChildByTag(HUDLayer::kClawLabelTag));
                if (now != step) run.journal.push_back("step " + (step = now));
            }
            // Copied on each frame because the battle scene, and the world with it, is no longer
            // used once the result has replaced it.
            run.resets = made->displayWorld->resets;
        }
        run.sounds = sounds();
        run.chests = AdventureManager::getInstance()->getLevelLootChestCount();
        run.gold = AdventureManager::getInstance()->getLevelLootGoldCount();
        run.perfect = PlayerManager::getInstance()->getPerfectKillToAdd();
        return run;
    }
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(DisplayEndToEndTest, AThreeAreaAdventureRunsThroughTheDisplayToItsClearPadAndTheResult) {
    const BattleRun run = fight(42);
    ASSERT_EQ(results, (std::vector<std::pair<int, bool>>{{0, true}})) << run.frames << " frames";
    EXPECT_EQ(run.pad, "pad_clear");
    EXPECT_EQ(run.resets, 2);
    for (const char* step : {"step 1/3", "step 2/3", "step 3/3"}) EXPECT_EQ(count(run.journal, step), 1) << step;
    // Three enemies in each of three areas make nine drops, and a coin counts as 20 gold: 4 chests
    // and 100 gold, for example, give 4 + 5 = 9.
    EXPECT_EQ(run.chests + run.gold / 20, 9) << "every enemy of the three areas dropped one item, all collected";
    EXPECT_GT(count(run.sounds, "SE_hud_healthball.mp3") + count(run.sounds, "SE_hud_get_coin.mp3"), 0);
    EXPECT_GT(count(run.sounds, "SE_hud_get_treasurebox.mp3") + count(run.sounds, "SE_hud_get_coin.mp3"), 0);
    EXPECT_GT(count(run.journal, "combo 3"), 0) << "the counter followed the hits";
    EXPECT_GT(count(run.journal, "turn 4"), 0);
}

// Both runs go through fight, which sets clock and seed anew. The check for a non-empty journal
// comes first, since two empty journals would also be equal.
TEST_F(DisplayEndToEndTest, OneSeedAndOneClockReplayTheBattleAndItsDisplay) {
    const BattleRun first = fight(7);
    const BattleRun second = fight(7);
    ASSERT_FALSE(first.journal.empty());
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.journal, second.journal);
    EXPECT_EQ(first.sounds, second.sounds);
    EXPECT_EQ(first.perfect, second.perfect);
}

}  // namespace
