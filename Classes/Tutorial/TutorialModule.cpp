#include "Tutorial/TutorialModule.h"

#include "Core/Frame/LayoutManager.h"
#include "Tutorial/TutorialBattleGuides.h"
#include "Tutorial/TutorialCollectionGuides.h"
#include "Tutorial/TutorialDailogRift.h"
#include "Tutorial/TutorialDialog.h"
#include "Tutorial/TutorialDialogAuto.h"
#include "Tutorial/TutorialDialogBlackMarket.h"
#include "Tutorial/TutorialDialogBoss.h"
#include "Tutorial/TutorialDialogDuel.h"
#include "Tutorial/TutorialDialogElite.h"
#include "Tutorial/TutorialDialogEnterAdv.h"
#include "Tutorial/TutorialDialogMaterial.h"
#include "Tutorial/TutorialEconomyGuides.h"
#include "Tutorial/TutorialHubGuides.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialLoaders.h"
#include "Tutorial/TutorialTeamGuides.h"
#include "Tutorial/TutorialTouchDialogLayer.h"
#include "Tutorial/TutorialTouchLayer.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

template <class Page>
void add(engine::NodeLoaderLibrary* library, const char* name) {
    library->registerNodeLoader(name, TutorialPageLoader<Page>::loader());
}

}  // namespace

void TutorialModule::registerLoaders() {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    if (!library) return;
    add<TutorialLayer>(library, "TutorialLayer");
    add<TutorialTouchLayer>(library, "TutorialTouchLayer");
    add<TutorialTouchDialogLayer>(library, "TutorialTouchDialogLayer");
    add<TutorialDialog>(library, "TutorialDialog");
    add<TutorialDialogAuto>(library, "TutorialDialogAuto");
    add<TutorialDialogDuel>(library, "TutorialDialogDuel");
    add<TutorialDailogRift>(library, "TutorialDailogRift");
    add<TutorialDialogMaterial>(library, "TutorialDialogMaterial");
    add<TutorialDialogElite>(library, "TutorialDialogElite");
    add<TutorialDialogBlackMarket>(library, "TutorialDialogBlackMarket");
    add<TutorialDialogBoss>(library, "TutorialDialogBoss");
    add<TutorialDialogEnterAdv>(library, "TutorialDialogEnterAdv");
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
    add<TutorialWareHouse>(library, "TutorialWareHouse");
    add<TutorialLevelupOk>(library, "TutorialLevelupOk");
    add<TutorialRareUpOK>(library, "TutorialRareUpOK");
    add<TutorialClickAttrid>(library, "TutorialClickAttrid");
    add<TutorialClickEquip>(library, "TutorialClickEquip");
    add<TutorialClickEvolve>(library, "TutorialClickEvolve");
    add<TutorialClickRune>(library, "TutorialClickRune");
    add<TutorialClickUpgrade>(library, "TutorialClickUpgrade");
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
