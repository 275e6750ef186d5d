/*
 * Takes the typed name through filter, check and hand-over. Each text change stores a filtered
 * copy and shows it in the label; the return key checks that copy, shows the matching hint on
 * refusal, or locks the box and passes the name to the scene. setupWithScene has to run after the
 * layer's children exist, because it looks up the label and builds the edit box over the anchor.
 */
#include "Startup/EnterNameLayer.h"

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Startup/InitScene.h"
#include "Startup/NickNameFilter.h"
#include "engine/base/Log.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Scale9Sprite.h"

EnterNameLayer* EnterNameLayer::create() { return engine::createAndInit<EnterNameLayer>(); }

bool EnterNameLayer::init() { return engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255)); }

void EnterNameLayer::setupWithScene(InitScene* scene) {
    _initScene = scene;
    _nameLabel = getChildByTag(kNameLabelTag);
    _hasName = false;
    enterName();
}

void EnterNameLayer::enterName() {
    engine::Node* anchor = getChildByTag(kAnchorTag);
    const engine::Size anchorSize = anchor ? anchor->getContentSize() : engine::Size();
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("System_Entername_bg.png");
    if (!background) background = engine::Scale9Sprite::create();  // a missing frame must not lose the box
    _editBox = engine::EditBox::create(engine::Size(anchorSize.width * 0.9f, anchorSize.height * 0.3f), background);
    if (!_editBox) {
        ENGINE_WARN("name entry: no edit box");
        return;
    }
    _editBox->setScaleY(3.0f);
    _editBox->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    _editBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    _editBox->setFontColor(engine::Color3B(255, 255, 255));
    _editBox->setFontSize(2);
    _editBox->setPlaceHolder(kPlaceholder);
    _editBox->setFontName("Paint Boy");
    if (anchor) _editBox->setPosition(anchor->getPosition());
    _editBox->setDelegate(this);
    _editBox->touchDownAction();
    addChild(_editBox, -1);
}

void EnterNameLayer::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (box != _editBox) return;
    if (text.empty()) {
        // The stored name keeps its last value here. The flag alone marks the entry as empty, and
        // editBoxReturn tests it before sending.
        _hasName = false;
        LabelText::set(_nameLabel, kPlaceholder);
        return;
    }
    _nickName = NickNameFilter::filter(text);
    // Works in place on the filtered text, so the label and the later check both see the name
    // without the removed words.
    LocalizationManager::getInstance()->removeSensitiveWords(_nickName);
    _hasName = true;
    LabelText::set(_nameLabel, _nickName);
}

void EnterNameLayer::editBoxReturn(engine::EditBox* box) {
    if (box != _editBox) return;
    for (int tag : {kHintCharacterTag, kHintSpaceTag, kHintLengthTag})
        if (engine::Node* hint = getChildByTag(tag)) hint->setVisible(false);
    const NickNameFilter::Verdict verdict = NickNameFilter::check(_nickName);
    if (verdict != NickNameFilter::kAccepted) {
        // The verdict's value doubles as the tag of the hint to show, so the two enums must keep
        // the same numbers.
        if (engine::Node* hint = getChildByTag(static_cast<int>(verdict))) hint->setVisible(true);
        return;
    }
    ENGINE_LOG("NickName Choose: %s", _nickName.c_str());
    if (!_hasName) return;
    _editBox->setEnabled(false);
    // What the player sees is what is sent; the stored name steps in when the label is missing or
    // blank.
    const std::string shown = _nameLabel ? LabelText::get(_nameLabel) : _nickName;
    if (_initScene) _initScene->nameEntered(shown.empty() ? _nickName : shown);
}
