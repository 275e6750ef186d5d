// Openers the top bar and the home page call, in their generic form until
// the screens' own openers land.

#include "UIScene/UIScene.h"

// Opens each screen by handing a layout name to one of three generic openers: for base pages,
// layers or dialogs. Every name goes on with its %s still in place, as a format rather than a
// finished file name. Nothing is kept or checked here afterwards.
void UIScene::showMagicLayer() { showBaseLayerFromFile("Layer_SummonDiamondLayer_%s.uilx"); }
void UIScene::showShopLayer() { showBaseLayerFromFile("Layer_ShopLayer_%s.uilx"); }
void UIScene::showSoicalLayer() { showBaseLayerFromFile("Layer_SocialLayer_%s.uilx"); }
void UIScene::showWareHouseAnimalLayer() { showLayerFromFile("Layer_WareHouseLayerGeneral_%s.uilx", false); }
void UIScene::showDailyQuestLayer() { showLayerFromFile("Layer_DailyQuestLayer_%s.uilx", false); }
void UIScene::showAchievementLayer() { showLayerFromFile("Layer_AchievementLayer_%s.uilx", false); }
void UIScene::showMailLayer(bool) { showLayerFromFile("Layer_MailLayer_%s.uilx", false); }
// The int is dropped and 0 is written into the name, so showBattleLayer(0) and showBattleLayer(3)
// open the same layout.
void UIScene::showBattleLayer(int) { showLayerFromFile("Layer_BattleLayer_0_%s.uilx", false); }
void UIScene::showEliteBattleLayer(int) { showLayerFromFile("Layer_EliteBattleLayer_0_%s.uilx", false); }
void UIScene::showEnergyFullDialog() { showDialogFromFile("Dialog_EnergyFullAlert_%s.uilx", false); }
// The caller's overDialog is passed on, whereas showEnergyFullDialog fixes it at false.
void UIScene::showEnergyDialog(bool overDialog) { showDialogFromFile("Dialog_EnergyAlert_%s.uilx", overDialog); }
void UIScene::showGoldExchangeDialog(bool overDialog) { showDialogFromFile("Dialog_GoldExchange_%s.uilx", overDialog); }
void UIScene::showFeatExchangeDialog(bool overDialog) { showDialogFromFile("Dialog_FeatExchange_%s.uilx", overDialog); }
void UIScene::showCustomServiceDialog() { showDialogFromFile("Dialog_CustomService_%s.uilx", false); }
