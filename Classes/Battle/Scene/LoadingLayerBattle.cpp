/*
 * Runs the progress timeline of a loading state and fills in a tip picture with three lines of
 * text. The two jobs are independent: a state change leaves the tip alone, and a tip is drawn only
 * when initLoadingTip is called. Children are found by tag at the time of use, and a missing
 * timeline or picture frame is logged while the screen carries on.
 */
#include "Battle/Scene/LoadingLayerBattle.h"

#include <algorithm>
#include <string>

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/RandomSource.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "engine/base/Log.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kTipPictureTag = 0;
constexpr int kTipTextTags[] = {1, 2, 3};
constexpr int kTipExtraTag = 4;
constexpr int kTutorialGroupID = -100;

}  // namespace

LoadingLayerBattle* LoadingLayerBattle::create() { return engine::createAndInit<LoadingLayerBattle>(); }

bool LoadingLayerBattle::init() { return initWithColor(engine::Color4B(23, 23, 23, 255)); }

// The clamped state is stored before its timeline is looked up, so getLoadingState reports it even
// when no timeline runs. For example, 12 becomes 8 and asks for "arrange_loading_8".
void LoadingLayerBattle::setLoadingState(int n) {
    _state = std::clamp(n, 0, kMaxState);
    engine::TimelineManager* timelines = engine::TimelineManager::fromNode(this);
    const std::string name = "arrange_loading_" + std::to_string(_state);
    if (!timelines || !timelines->runTimelineNamed(name)) ENGINE_LOG("loading screen: no timeline %s", name.c_str());
}

void LoadingLayerBattle::resetLoadingState() { setLoadingState(0); }

void LoadingLayerBattle::initLoadingTip() {
    RandomSource* random = RandomSource::getInstance();
    // The random source is a shared instance, so this reseed also changes what its other users
    // draw next.
    random->reseedFromClock();
    const int drawn = random->nextInt(kTipCount);
    // The group id alone is not enough: a running challenge, rift or dual keeps the ordinary tip
    // that was drawn.
    const bool tutorial = AdventureManager::getInstance()->getAdvGroupID() == kTutorialGroupID &&
                          !ChallengeManager::getInstance()->getIsRuningChallenge() &&
                          !RiftManager::getInstance()->getIsRuningRift() &&
                          !DualManager::getInstance()->getRunningDual();
    _tip = tutorial ? kTutorialTip : drawn;

    // Visibility is set both ways, so an ordinary tip brings back texts hidden by an earlier
    // tutorial one.
    for (int tag : {kTipExtraTag, kTipTextTags[0], kTipTextTags[1], kTipTextTags[2]})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(!tutorial);

    LocalizationManager* texts = LocalizationManager::getInstance();
    if (auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(kTipPictureTag))) {
        const std::string frame = "tips_" + std::to_string(_tip) + ".png";
        if (engine::SpriteFrame* shown = texts->getSpriteFrameByFileName(frame))
            picture->setSpriteFrame(shown);
        else
            ENGINE_LOG("loading screen: no picture %s", frame.c_str());
    }
    if (tutorial) return;
    for (int line = 1; line <= 3; ++line) {
        // Tip 7 reads TIP_DESC_7_1 to TIP_DESC_7_3 into tags 1 to 3; lines count from 1, the tag
        // array from 0.
        const std::string key = "TIP_DESC_" + std::to_string(_tip) + "_" + std::to_string(line);
        LabelText::set(getChildByTag(kTipTextTags[line - 1]), texts->getLocalStringByKey(key));
    }
}
