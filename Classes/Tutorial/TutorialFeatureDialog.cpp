/*
 * Replaces the base close with a request, a timed poll and a close once the reply is in; the
 * constructor's step type and setter tell the features apart.
 */
#include "Tutorial/TutorialFeatureDialog.h"

#include "Core/Frame/SceneManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"

void TutorialFeatureDialog::stopTutorialPage() {
    if (!beginStop()) return;
    NetManager::getInstance()->sendMessage(MSG_TUTORIAL_STEP, {{"tutorialsteptype", _stepType}});
    schedule([this](float dt) { checkMessage(dt); }, kPollInterval, kPollKey);
}

void TutorialFeatureDialog::checkMessage(float) {
    NetManager* net = NetManager::getInstance();
    if (net->newMessage(MSG_TUTORIAL_STEP) != 1 || net->receieveMessage(MSG_TUTORIAL_STEP) != 1) return;
    unscheduleAllCallbacks();
    const engine::VariantMap body = net->getReceieveBody();
    // On an error the step is not written and the page stays; the claim made by beginStop still
    // holds, so further taps send nothing.
    if (body.count("errno")) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(body, "errno").asInt());
        return;
    }
    (PlayerManager::getInstance()->*_setter)(engine::lookup(body, "tutorialstep").asInt());
    TutorialManager::getInstance()->stopTutorialPage();
}
