/*
 * Forwards the guide's press to the child of the leader picker that carries the sender's tag.
 */
#include "Tutorial/TutorialSelectLeader.h"

#include "Core/Widgets/IconTouchItem.h"
#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLeaderSelectLayer.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialSelectLeader* TutorialSelectLeader::create() { return engine::createAndInit<TutorialSelectLeader>(); }

void TutorialSelectLeader::act(engine::Ref* sender) {
    auto* picker = screenAt<TeamLeaderSelectLayer>(kDialog);
    // Without a picker in the dialog place the press ends here, so returnFromDialog is reached
    // only while a picker is open.
    if (!picker) return;
    auto* icon = dynamic_cast<IconTouchItem*>(picker->getChildByTag(tagOf(sender)));
    if (icon && icon->isVisible()) {
        picker->itemPressed(icon);
    } else if (auto* hub = sceneAs<UIScene>()) {
        // A hidden or missing choice leaves the picker.
        hub->returnFromDialog();
    }
}
