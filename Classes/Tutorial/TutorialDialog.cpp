#include "Tutorial/TutorialDialog.h"

#include <cstdio>

#include "Core/Frame/SceneManager.h"
#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

int intOr(const engine::VariantMap& page, const char* key, int fallback) {
    const engine::Variant& value = engine::lookup(page, key);
    return value.isNumber() ? value.asInt() : fallback;
}

void showLine(engine::Node* owner, int tag, const engine::Variant& key) {
    auto* label = dynamic_cast<LocalizedBitmapFontLabel*>(owner->getChildByTag(tag));
    if (!label) return;
    label->setString(LocalizationManager::getInstance()->getLocalStringByKey(key.asString()));
}

}  // namespace

TutorialDialog* TutorialDialog::create() { return engine::createAndInit<TutorialDialog>(); }

TutorialDialog::TutorialDialog() {
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

TutorialDialog::~TutorialDialog() {
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}

engine::MenuHandler TutorialDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "skipPress") return [this](engine::Ref* sender) { skipPress(sender); };
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return {};
}

void TutorialDialog::setupWithTutorialDesc(engine::VariantMap page) {
    TutorialLayer::setupWithTutorialDesc(page);
    _textPages = engine::lookup(page, "DialogText").asList();
    _bigTextPages = engine::lookup(page, "DialogBigText").asList();
    if (page.count("DialogTextAndroid")) _textPages = page["DialogTextAndroid"].asList();
    if (page.count("DialogBigTextAndroid")) _bigTextPages = page["DialogBigTextAndroid"].asList();
    _currentPage = 0;
    _startEvent = intOr(page, "DialogStart", -1);
    _endEvent = intOr(page, "DialogEnd", -1);
    showCurrentText();
    _waiting = false;
    _confirming = false;
    playStartEvent();
}

void TutorialDialog::showCurrentText() {
    if (_textPages.empty() || _currentPage >= _textPages.size()) return;
    const engine::VariantList& lines = _textPages[_currentPage].asList();
    char timeline[32];
    std::snprintf(timeline, sizeof(timeline), "arrange_%lu", static_cast<unsigned long>(lines.size()));
    widgets::runTimeline(this, timeline);
    for (std::size_t i = 0; i < lines.size(); ++i) showLine(this, static_cast<int>(i), lines[i]);
    if (_currentPage < _bigTextPages.size()) {
        const engine::VariantList& big = _bigTextPages[_currentPage].asList();
        for (std::size_t i = 0; i < big.size(); ++i) showLine(this, kBigTextFirstTag + static_cast<int>(i), big[i]);
    }
}

void TutorialDialog::playStartEvent() {
    if (_startEvent >= 0) TutorialManager::getInstance()->playDialogEvent(_startEvent);
}

bool TutorialDialog::beginStop() {
    if (_stopped) return false;
    _stopped = true;
    return true;
}

void TutorialDialog::stopTutorialPage() {
    if (!beginStop()) return;
    // An end event of 0 would restart the tutorial battle: only 1 and up play.
    if (_endEvent >= 1) TutorialManager::getInstance()->playDialogEvent(_endEvent);
    TutorialManager::getInstance()->stopTutorialPage(_needContinue, _needAddStep);
}

bool TutorialDialog::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void TutorialDialog::onTouchEnded(engine::Touch*, engine::Event*) {
    if (_waiting || _confirming || _textPages.empty()) return;
    if (_currentPage + 1 < _textPages.size()) {
        ++_currentPage;
        showCurrentText();
        return;
    }
    stopTutorialPage();
}

void TutorialDialog::setChildrenVisible(const int* tags, std::size_t count, bool visible) {
    for (std::size_t i = 0; i < count; ++i)
        if (engine::Node* child = getChildByTag(tags[i])) child->setVisible(visible);
}

void TutorialDialog::skipPress(engine::Ref*) {
    if (_waiting) return;
    SoundController::getInstance()->playUIButtonOKSound();
    for (int tag = 0; tag <= 5; ++tag)
        if (engine::Node* child = getChildByTag(tag)) child->setVisible(false);
    setChildrenVisible(kConfirmTags, std::size(kConfirmTags), true);
    _confirming = true;
}

void TutorialDialog::cancelPress(engine::Ref*) {
    if (_waiting) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    showCurrentText();
    setChildrenVisible(kReadingTags, std::size(kReadingTags), true);
    setChildrenVisible(kConfirmTags, std::size(kConfirmTags), false);
    _confirming = false;
}

void TutorialDialog::okPress(engine::Ref*) {
    if (_waiting) return;
    SoundController::getInstance()->playUIButtonOKSound();
    NetManager::getInstance()->sendMessage(MSG_SKIP_TUTORIAL);
    _waiting = true;
    schedule([this](float dt) { skipCheck(dt); }, 0.0f, kSkipPollKey);
}

void TutorialDialog::skipCheck(float) {
    NetManager* net = NetManager::getInstance();
    if (net->newMessage(MSG_SKIP_TUTORIAL) != 1 || net->receieveMessage(MSG_SKIP_TUTORIAL) != 1) return;
    const engine::VariantMap body = net->getReceieveBody();
    if (body.count("errno")) {
        // The fatal overlay takes over; the dialog keeps waiting.
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(body, "errno").asInt());
        return;
    }
    unschedule(kSkipPollKey);
    TutorialManager* tutorial = TutorialManager::getInstance();
    tutorial->setIsTutorialRunning(false);
    PlayerManager* player = PlayerManager::getInstance();
    const engine::VariantList& steps = engine::lookup(body, "tutoriallist").asList();
    // Entries past the branches the player state holds are refused there.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].isNumber()) {
            ENGINE_WARN("Tutorial: skip reply entry %zu is no step", i);
            continue;
        }
        player->setPlayerTutorialStep(steps[i].asInt(), static_cast<int>(i));
    }
    tutorial->stopTutorialPage(false, false);
}
