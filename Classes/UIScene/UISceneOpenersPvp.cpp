// The hub's openers of the PvP screens.

#include "Core/Frame/LayoutManager.h"
#include "GameModes/DualManager.h"
#include "UIScene/BattleGroup/DuelAlertDialog.h"
#include "UIScene/BattleGroup/DuelLayer.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

// Opens the player-versus-player screens, mostly by layout name through the generic openers. The
// empty duel page and the duel-time alert are opened by hand, because each needs a set-up call of
// its own between reading the layout and adding the root to the scene. Both prepare the scene
// first and give up if the root is not of a usable class.
void UIScene::showEmptyDuelLayer() {
    prepareShowBaseLayer();
    auto* page = dynamic_cast<UILayer*>(readLayout(LayoutManager::uiFileName("Layer_DuelLayer_%s.uilx")));
    if (!page) return;
    // Another page class in the file is set up as a plain page.
    if (auto* duel = dynamic_cast<DuelLayer*>(page))
        duel->setupEmptyWitScene(this);
    else
        page->setupWithScene(this);
    addChild(page, 0, UI_TAG_BASE_LAYER);
}

void UIScene::showLeagueLayer() { showLayerFromFile("Layer_LeagueLayer_%s.uilx", false); }
void UIScene::showLeagueInfoLayer() { showLayerFromFile("Layer_LeagueInfo_%s.uilx", false); }
void UIScene::showRecordLayer() { showLayerFromFile("Layer_RecordLayer_%s.uilx", false); }

void UIScene::showDuelAlertDialog(bool noTimesLeft) {
    showDialogPrepare();
    auto* dialog =
        dynamic_cast<DuelAlertDialog*>(readLayout(LayoutManager::uiFileName("Dialog_DuelTimeAlert_%s.uilx")));
    // showDialogPrepare has already run, so a failed read is undone with returnFromDialog before
    // leaving.
    if (!dialog) {
        returnFromDialog();
        return;
    }
    dialog->setupWithScene(this, noTimesLeft);
    addChild(dialog, kDialogZ, UI_TAG_DIALOG);
}

void UIScene::showDuelAlertFullDialog() { showDialogFromFile("Dialog_DuelTimeFullAlert_%s.uilx", false); }

void UIScene::showDuelPlayerInfoLayer() {
    // Only the presence of the key counts: a serverid of 0 still selects the _FD_ layout, and a
    // missing key the plain one.
    const bool otherServer = DualManager::getInstance()->getDuelInfoDesc().count("serverid") > 0;
    showDialogFromFile(otherServer ? "Dialog_DuelPlayerInfo_FD_%s.uilx" : "Dialog_DuelPlayerInfo_%s.uilx", false);
}

// Neither argument reaches the dialog, and the flag handed on is fixed at true.
void UIScene::showAnimalDetailDialogByDuelDesc(const engine::VariantList&, bool) {
    showDialogFromFile("Dialog_AnimalDetail_%s.uilx", true);
}

void UIScene::showExchangeAlertDialog(const std::string& propName, int uses) {
    ENGINE_WARN("hub: the exchange limit alert (%s, %d uses) cannot be shown yet", propName.c_str(), uses);
}
