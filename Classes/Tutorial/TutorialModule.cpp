/*
 * Connects the class names used in layouts to the tutorial page classes. registerLoaders takes the
 * node loader library from LayoutManager, and add gives it one TutorialPageLoader for each class,
 * whose createNode calls that class's create. Registration has to come before
 * TutorialManager::showPage reads a page layout, since the name in the layout selects the loader.
 * Nothing is stored here; the library holds the result.
 */
#include "Tutorial/TutorialModule.h"

#include "Core/Frame/LayoutManager.h"
#include "Tutorial/TutorialAddAnimal.h"
#include "Tutorial/TutorialAnimalAttack.h"
#include "Tutorial/TutorialAnimalRage.h"
#include "Tutorial/TutorialCareerGet.h"
#include "Tutorial/TutorialClickAccount.h"
#include "Tutorial/TutorialClickAltar.h"
#include "Tutorial/TutorialClickAttrid.h"
#include "Tutorial/TutorialClickBattle.h"
#include "Tutorial/TutorialClickCampaign.h"
#include "Tutorial/TutorialClickCampfire.h"
#include "Tutorial/TutorialClickCareer.h"
#include "Tutorial/TutorialClickChallengeLevel.h"
#include "Tutorial/TutorialClickDailyQuest.h"
#include "Tutorial/TutorialClickEquip.h"
#include "Tutorial/TutorialClickEvolve.h"
#include "Tutorial/TutorialClickGate.h"
#include "Tutorial/TutorialClickGoldLabel.h"
#include "Tutorial/TutorialClickHome.h"
#include "Tutorial/TutorialClickLevelPadGo.h"
#include "Tutorial/TutorialClickRune.h"
#include "Tutorial/TutorialClickRuneEquip.h"
#include "Tutorial/TutorialClickSocial.h"
#include "Tutorial/TutorialClickSummon.h"
#include "Tutorial/TutorialClickSystem.h"
#include "Tutorial/TutorialClickUpgrade.h"
#include "Tutorial/TutorialClickWareHouse.h"
#include "Tutorial/TutorialCloseCampfire.h"
#include "Tutorial/TutorialDailogRift.h"
#include "Tutorial/TutorialDailyQuestGet.h"
#include "Tutorial/TutorialDialog.h"
#include "Tutorial/TutorialDialogAuto.h"
#include "Tutorial/TutorialDialogBlackMarket.h"
#include "Tutorial/TutorialDialogBoss.h"
#include "Tutorial/TutorialDialogDuel.h"
#include "Tutorial/TutorialDialogElite.h"
#include "Tutorial/TutorialDialogEnterAdv.h"
#include "Tutorial/TutorialDialogMaterial.h"
#include "Tutorial/TutorialEnterLevel.h"
#include "Tutorial/TutorialFuseButton.h"
#include "Tutorial/TutorialFuseLabel.h"
#include "Tutorial/TutorialGameCenter.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialLeaderIcon.h"
#include "Tutorial/TutorialLevelupOk.h"
#include "Tutorial/TutorialLoaders.h"
#include "Tutorial/TutorialLogIn.h"
#include "Tutorial/TutorialLogInGet.h"
#include "Tutorial/TutorialRagePress.h"
#include "Tutorial/TutorialRareUp.h"
#include "Tutorial/TutorialRareUpOK.h"
#include "Tutorial/TutorialSelectFriend.h"
#include "Tutorial/TutorialSelectLeader.h"
#include "Tutorial/TutorialSkillUp.h"
#include "Tutorial/TutorialStage0.h"
#include "Tutorial/TutorialStage1.h"
#include "Tutorial/TutorialSummonClose.h"
#include "Tutorial/TutorialSummonResultOk.h"
#include "Tutorial/TutorialTouchDialogLayer.h"
#include "Tutorial/TutorialTouchLayer.h"
#include "Tutorial/TutorialWareHouse.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

// Page needs a static create() callable without arguments, whose result converts to engine::Node*.
// The compiler checks this when the loader is instantiated here, which is also why the full header
// of each page class has to be included above.
template <class Page>
void add(engine::NodeLoaderLibrary* library, const char* name) {
    // loader() returns an autoreleased object, so it outlives the next drain of the pool only
    // through a reference held by the library.
    library->registerNodeLoader(name, TutorialPageLoader<Page>::loader());
}

}  // namespace

// A new page class needs its include and a line here. The template argument and the string are
// independent, and the compiler does not compare them: a wrong string still builds, but the
// layout's class name then finds no matching loader. As an example, a layout node named
// "TutorialRareUp" is made by TutorialRareUp::create().
void TutorialModule::registerLoaders() {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    // Without a library nothing is registered, and since there is no log line or return value, the
    // caller does not learn of it.
    if (!library) return;
    // The base class is registered as well, so a layout can use a page that only handles its
    // record and has no action of its own.
    add<TutorialLayer>(library, "TutorialLayer");
    add<TutorialTouchLayer>(library, "TutorialTouchLayer");
    add<TutorialTouchDialogLayer>(library, "TutorialTouchDialogLayer");
    add<TutorialDialog>(library, "TutorialDialog");
    add<TutorialDialogAuto>(library, "TutorialDialogAuto");
    add<TutorialDialogDuel>(library, "TutorialDialogDuel");
    // The spelling "Dailog" is the same in the header, the class and this string. The string has
    // to equal the name in the layout, so correcting it in one place alone would break the lookup.
    add<TutorialDailogRift>(library, "TutorialDailogRift");
    add<TutorialDialogMaterial>(library, "TutorialDialogMaterial");
    add<TutorialDialogElite>(library, "TutorialDialogElite");
    add<TutorialDialogBlackMarket>(library, "TutorialDialogBlackMarket");
    add<TutorialDialogBoss>(library, "TutorialDialogBoss");
    add<TutorialDialogEnterAdv>(library, "TutorialDialogEnterAdv");
    // The order of these calls carries no meaning, because every name in the list is different.
    add<TutorialClickAltar>(library, "TutorialClickAltar");
    add<TutorialClickBattle>(library, "TutorialClickBattle");
    add<TutorialClickCampaign>(library, "TutorialClickCampaign");
    add<TutorialClickCampfire>(library, "TutorialClickCampfire");
    add<TutorialClickDailyQuest>(library, "TutorialClickDailyQuest");
    add<TutorialClickGoldLabel>(library, "TutorialClickGoldLabel");
    add<TutorialClickHome>(library, "TutorialClickHome");
    add<TutorialClickSocial>(library, "TutorialClickSocial");
    add<TutorialClickSystem>(library, "TutorialClickSystem");
    add<TutorialClickWareHouse>(library, "TutorialClickWareHouse");
    // Opens the login calendar, while TutorialLogInGet further down claims from it; they are
    // separate pages with separate names.
    add<TutorialLogIn>(library, "TutorialLogIn");
    add<TutorialGameCenter>(library, "TutorialGameCenter");
    add<TutorialSummonClose>(library, "TutorialSummonClose");
    add<TutorialAnimalAttack>(library, "TutorialAnimalAttack");
    add<TutorialAnimalRage>(library, "TutorialAnimalRage");
    add<TutorialRagePress>(library, "TutorialRagePress");
    add<TutorialAddAnimal>(library, "TutorialAddAnimal");
    add<TutorialEnterLevel>(library, "TutorialEnterLevel");
    add<TutorialLeaderIcon>(library, "TutorialLeaderIcon");
    add<TutorialSelectFriend>(library, "TutorialSelectFriend");
    add<TutorialSelectLeader>(library, "TutorialSelectLeader");
    add<TutorialClickChallengeLevel>(library, "TutorialClickChallengeLevel");
    add<TutorialCloseCampfire>(library, "TutorialCloseCampfire");
    add<TutorialClickLevelPadGo>(library, "TutorialClickLevelPadGo");
    add<TutorialStage0>(library, "TutorialStage0");
    add<TutorialStage1>(library, "TutorialStage1");
    add<TutorialFuseButton>(library, "TutorialFuseButton");
    add<TutorialFuseLabel>(library, "TutorialFuseLabel");
    // A different class from TutorialClickWareHouse above, so both need their own entry.
    add<TutorialWareHouse>(library, "TutorialWareHouse");
    // This name ends in "Ok" and the next in "OK"; each string must follow the case of its class.
    add<TutorialLevelupOk>(library, "TutorialLevelupOk");
    add<TutorialRareUpOK>(library, "TutorialRareUpOK");
    add<TutorialClickAttrid>(library, "TutorialClickAttrid");
    add<TutorialClickEquip>(library, "TutorialClickEquip");
    add<TutorialClickEvolve>(library, "TutorialClickEvolve");
    add<TutorialClickRune>(library, "TutorialClickRune");
    add<TutorialClickUpgrade>(library, "TutorialClickUpgrade");
    // Presses the rare upgrade in the animal detail, whereas TutorialRareUpOK above confirms an
    // alert dialog.
    add<TutorialRareUp>(library, "TutorialRareUp");
    add<TutorialSkillUp>(library, "TutorialSkillUp");
    add<TutorialClickRuneEquip>(library, "TutorialClickRuneEquip");
    add<TutorialClickGate>(library, "TutorialClickGate");
    add<TutorialClickSummon>(library, "TutorialClickSummon");
    add<TutorialSummonResultOk>(library, "TutorialSummonResultOk");
    add<TutorialCareerGet>(library, "TutorialCareerGet");
    add<TutorialClickCareer>(library, "TutorialClickCareer");
    add<TutorialDailyQuestGet>(library, "TutorialDailyQuestGet");
    add<TutorialLogInGet>(library, "TutorialLogInGet");
    add<TutorialClickAccount>(library, "TutorialClickAccount");
}
