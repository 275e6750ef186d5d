/*
 * Plays between a draw's reply and its result page, holding the reply's two lists until then. The
 * layout's timeline drives it through callbacks resolved by name, while update turns the spinner
 * and watches the stage. Both update and a touch lead to effectOver, which hands the lists on to
 * the hub.
 */
#include "UIScene/Collection/SummonEffectLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "PlayerManager/ItemType.h"
#include "UIScene/UIScene.h"
#include "engine/controls/ParticleSystem.h"

SummonEffectLayer* SummonEffectLayer::create() { return engine::createAndInit<SummonEffectLayer>(); }

void SummonEffectLayer::setupWithScene(HubScene* scene, const engine::VariantList& types,
                                       const engine::VariantList& goods) {
    AlertDialog::setupWithScene(scene);
    _types = types;
    _goods = goods;
    // The whole state is reset before updates start, so a reused dialog would begin a new run
    // rather than count as already over.
    _stage = kPlaying;
    _frameCounter = 0;
    _over = false;
    // The dialog's own swallowing listener ends the effect on a touch's end.
    scheduleUpdate();
    SoundController::getInstance()->playSound(kStartSound);
}

void SummonEffectLayer::update(float dt) {
    AlertDialog::update(dt);
    if (engine::Node* spinner = getChildByTag(kSpinnerTag)) spinner->setRotation(spinner->getRotation() + 1.0f);
    // The counter starts at 0, so the test already passes on the first frame that sees kOver.
    if (_stage == kOver && _frameCounter++ >= 0) effectOver();
}

void SummonEffectLayer::onTouchEnded(engine::Touch*, engine::Event*) { effectOver(); }

void SummonEffectLayer::effectOver() {
    if (_over) return;
    // Set before anything is opened, so a touch and the timeline's end arriving together still
    // open the result page once.
    _over = true;
    unscheduleUpdate();
    const engine::VariantList types = _types;
    const engine::VariantList goods = _goods;
    const int kind = _summonType;
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    engine::VariantList animals;
    // The lists are parallel and the shorter one bounds the loop. An animal entry that is not
    // itself a list gets no card but still reaches the result page.
    for (std::size_t i = 0; i < types.size() && i < goods.size(); ++i)
        if (types[i].asInt() == ITEM_TYPE_ANIMAL && goods[i].isList()) animals.push_back(goods[i]);
    // From here on this dialog may be gone.
    hub->showSummonResultLayerByItemTypeList(types, goods, kind);
    if (!animals.empty()) SceneManager::getInstance()->showAnimalCardLayer(animals);
}

void SummonEffectLayer::particleStart(int number) {
    // Callback numbers start at 1 while the particle children start at tag 2, so "particle1Start"
    // restarts child 2.
    auto* particles = dynamic_cast<engine::ParticleSystem*>(getChildByTag(number + 1));
    if (!particles) return;
    particles->resetSystem();
    particles->setVisible(true);
}

void SummonEffectLayer::firstAnimalEnter() { SoundController::getInstance()->playSound(kAnimalSound); }

engine::CallFuncHandler SummonEffectLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    // Runs from 1 to 5, matching child tags 2 to 6; the number is captured by value for the later
    // call.
    for (int number = 1; number <= kLastParticleTag - 1; ++number)
        if (name == "particle" + std::to_string(number) + "Start")
            return [this, number](engine::Node*) { particleStart(number); };
    if (name == "firstAnimalEnter") return [this](engine::Node*) { firstAnimalEnter(); };
    if (name == "animalOver") return [this](engine::Node*) { animalOver(); };
    if (name == "changeAnimal") return [this](engine::Node*) { changeAnimal(); };
    return {};
}
