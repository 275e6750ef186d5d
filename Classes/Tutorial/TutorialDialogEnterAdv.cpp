/*
 * Enters the tutorial level over the network and hands over to the battle. Set-up fills the
 * adventure record and sends the request; update then polls each frame until a reply is read. An
 * error reply ends in the fatal dialog with the page still up, while a good one fills the loot and
 * energy records before the page closes.
 */
#include "Tutorial/TutorialDialogEnterAdv.h"

#include "Core/Frame/SceneManager.h"
#include "GameModes/AdventureManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"

TutorialDialogEnterAdv* TutorialDialogEnterAdv::create() { return engine::createAndInit<TutorialDialogEnterAdv>(); }

void TutorialDialogEnterAdv::setupWithTutorialDesc(engine::VariantMap page) {
    TutorialDialog::setupWithTutorialDesc(page);
    _tutorialLevelID = engine::lookup(page, "TutorialLevelID").asInt();
    scheduleUpdate();

    AdventureManager* adventure = AdventureManager::getInstance();
    adventure->setupAdvWorldID(0);
    adventure->setupAdvStageID(0);
    adventure->setupAdvLevelID(_tutorialLevelID);
    adventure->setupAdvStageType(STAGE_TYPE_TUTORIAL);
    adventure->setupAdvGroupID(AdventureManager::kTutorialGroupID);
    adventure->setupAdvFriendDesc(PlayerManager::getInstance()->getFriendDescByFriendUserID(kTutorialFriendID));

    NetManager::getInstance()->sendMessage(
        MSG_ENTER_STAGE,
        {{"stageid", _tutorialLevelID}, {"partner", -1}, {"teamid", -1}, {"type", kTutorialStageType}});
}

void TutorialDialogEnterAdv::update(float) {
    NetManager* net = NetManager::getInstance();
    // Both calls must return 1; otherwise the updates stay scheduled and the next frame tries
    // again.
    if (net->newMessage(MSG_ENTER_STAGE) != 1 || net->receieveMessage(MSG_ENTER_STAGE) != 1) return;
    // Stopped before the reply is looked at, so neither outcome is handled twice.
    unscheduleAllCallbacks();
    const engine::VariantMap body = net->getReceieveBody();
    if (body.count("errno")) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(body, "errno").asInt());
        return;
    }
    // The order of the three lists is fixed: normal, bonus, boss.
    AdventureManager::getInstance()->setupLevelLootBase(engine::VariantList{engine::lookup(body, "normallist").asList(),
                                                                            engine::lookup(body, "bounslist").asList(),
                                                                            engine::lookup(body, "bosslist").asList()});
    PlayerManager* player = PlayerManager::getInstance();
    // A reply without them leaves the counts as they were.
    if (engine::lookup(body, "energy").isNumber()) player->setPlayerEnergy(engine::lookup(body, "energy").asInt());
    if (engine::lookup(body, "energytime").isNumber())
        player->setPlayerEnergyTime(engine::lookup(body, "energytime").asInt());

    // The page is gone after the close: play the start event from copies.
    const int startEvent = _startEvent;
    const bool needContinue = _needContinue;
    const bool needAddStep = _needAddStep;
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Read straight from the page, which is still up until the next call.
    tutorial->playDialogEvent(_endEvent);
    tutorial->stopTutorialPage(needContinue, needAddStep);
    // The default -1 is skipped but 0 plays, so a start event of 0 reaches the manager after the
    // close.
    if (startEvent >= 0) tutorial->playDialogEvent(startEvent);
}
