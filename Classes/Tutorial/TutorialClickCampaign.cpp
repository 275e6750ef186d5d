#include "Tutorial/TutorialClickCampaign.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickCampaign* TutorialClickCampaign::create() { return engine::createAndInit<TutorialClickCampaign>(); }

void TutorialClickCampaign::act(engine::Ref*) {
    auto* hub = sceneAs<UIScene>();
    if (hub && !hub->getChildByTag(kSecondPage)) hub->showBattleLayer(0);
}
