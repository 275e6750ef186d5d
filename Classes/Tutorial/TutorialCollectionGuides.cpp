#include "Tutorial/TutorialCollectionGuides.h"

#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/UILayer.h"
#include "Core/SoundController.h"
#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WareHouseLayer.h"
#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"

using namespace guidescreens;

namespace {
constexpr int kAnimalFuseBooks = 3;
}  // namespace

TutorialFuseButton* TutorialFuseButton::create() { return engine::createAndInit<TutorialFuseButton>(); }

void TutorialFuseButton::act(engine::Ref*) {
    if (auto* inventory = screenAt<WareHouseLayerGeneral>(kSecondPage)) inventory->doFuse(0);
}

TutorialFuseLabel* TutorialFuseLabel::create() { return engine::createAndInit<TutorialFuseLabel>(); }

void TutorialFuseLabel::act(engine::Ref*) {
    auto* inventory = screenAt<WareHouseLayerGeneral>(kSecondPage);
    if (!inventory) return;
    inventory->setupCurrentMode(kAnimalFuseBooks);
    SoundController::getInstance()->playUIButtonOKSound();
}

TutorialWareHouse* TutorialWareHouse::create() { return engine::createAndInit<TutorialWareHouse>(); }

void TutorialWareHouse::act(engine::Ref*) {
    auto* list = screenAt<WareHouseLayer>(kSecondPage);
    if (!list) return;
    if (auto* icon = dynamic_cast<IconTouchItem*>(list->getItemByCurrentSortID(0))) list->itemPressed(icon);
}

TutorialLevelupOk* TutorialLevelupOk::create() { return engine::createAndInit<TutorialLevelupOk>(); }

void TutorialLevelupOk::act(engine::Ref*) {
    auto* page = screenAt<UILayer>(kSecondPage);
    if (!page) return;
    page->levelUpOkPress();
    SoundController::getInstance()->playUIButtonOKSound();
}

TutorialRareUpOK* TutorialRareUpOK::create() { return engine::createAndInit<TutorialRareUpOK>(); }

void TutorialRareUpOK::act(engine::Ref*) {
    if (auto* dialog = screenAt<AlertDialog>(kDialog)) dialog->okPress(nullptr);
}

TutorialClickAttrid* TutorialClickAttrid::create() { return engine::createAndInit<TutorialClickAttrid>(); }

void TutorialClickAttrid::limitPress(engine::Ref*) {
    if (!limitPressBase()) return;
    stopPage();
    // The page is gone: nothing of it is read from here on.
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->evolvePanelPress();
}

TutorialClickEquip* TutorialClickEquip::create() { return engine::createAndInit<TutorialClickEquip>(); }

void TutorialClickEquip::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->equipPanelPress();
}

TutorialClickEvolve* TutorialClickEvolve::create() { return engine::createAndInit<TutorialClickEvolve>(); }

void TutorialClickEvolve::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->starUpgradePress();
}

TutorialClickRune* TutorialClickRune::create() { return engine::createAndInit<TutorialClickRune>(); }

void TutorialClickRune::act(engine::Ref*) {
    auto* dialog = screenAt<UILayer>(kDialog);
    auto* detail = dynamic_cast<AnimalDetailGuideTarget*>(dialog);
    if (!detail) return;
    if (IconTouchItem* icon = detail->getEvolvePanelMaterialIcon(0)) dialog->itemPressed(icon);
}

TutorialClickUpgrade* TutorialClickUpgrade::create() { return engine::createAndInit<TutorialClickUpgrade>(); }

void TutorialClickUpgrade::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->upgradePress();
}

TutorialRareUp* TutorialRareUp::create() { return engine::createAndInit<TutorialRareUp>(); }

void TutorialRareUp::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->rareUpgradePress();
}

TutorialSkillUp* TutorialSkillUp::create() { return engine::createAndInit<TutorialSkillUp>(); }

void TutorialSkillUp::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->skillUpgradePress(0);
}

TutorialClickRuneEquip* TutorialClickRuneEquip::create() { return engine::createAndInit<TutorialClickRuneEquip>(); }

void TutorialClickRuneEquip::act(engine::Ref*) {
    if (auto* material = screenAt<MaterialDetailGuideTarget>(kDialog)) material->equipPress(this);
}

TutorialClickGate* TutorialClickGate::create() { return engine::createAndInit<TutorialClickGate>(); }

void TutorialClickGate::act(engine::Ref*) {
    if (auto* magic = screenAt<MagicLayerGuideTarget>(kBasePage)) magic->summonPress(this);
}

TutorialClickSummon* TutorialClickSummon::create() { return engine::createAndInit<TutorialClickSummon>(); }

void TutorialClickSummon::act(engine::Ref*) {
    if (auto* summon = screenAt<SummonPageGuideTarget>(kBasePage)) summon->summonFreePress(this);
}

TutorialSummonResultOk* TutorialSummonResultOk::create() { return engine::createAndInit<TutorialSummonResultOk>(); }

void TutorialSummonResultOk::act(engine::Ref*) {
    if (auto* results = screenAt<SummonResultGuideTarget>(kSecondPage)) results->okPress(nullptr);
}
