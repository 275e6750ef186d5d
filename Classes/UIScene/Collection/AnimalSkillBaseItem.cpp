/*
 * Runs the life of an upgradable row: set-up from an owned animal or from a description list, a
 * refresh on each update, and a queue of gain texts shown one at a time. Both set-up paths store
 * the dialog and mode and then meet in the virtual setupUI, which subclasses extend.
 * updateSkillAttributes sets the level, derives the cost from it and fills the queue; update()
 * tints the cost, enables the button and empties the queue. Levels are stored from 0 and shown
 * from 1.
 */
#include "UIScene/Collection/AnimalSkillBaseItem.h"

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "UIScene/Collection/SlideLabel.h"
#include "engine/base/Log.h"
#include "engine/scene/Touch.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr const char* kSlideFont = "MidFNT.fnt";
constexpr engine::Color3B kShortColor{255, 0, 0};

std::string textOf(const engine::VariantMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() ? it->second.asString() : std::string();
}

}  // namespace

engine::MenuHandler AnimalSkillBaseItem::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "upgradeSkillPress")
        return [this](engine::Ref* sender) { upgradeSkillPress(sender); };
    return {};
}

// Takes the slide label's settings from the layout. Returning false reports a property as not
// handled here, either because it belongs to another target or because the name is unknown.
bool AnimalSkillBaseItem::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                 const engine::Variant& value) {
    if (target != this) return false;
    if (name == "labelMoveY")
        _labelMoveY = value.asInt();
    else if (name == "labelMoveTime")
        _labelMoveTime = value.asFloat();
    else if (name == "timeToNextLabel")
        _timeToNextLabel = value.asFloat();
    else if (name == "labelColorR")
        _labelColorR = value.asInt();
    else if (name == "labelColorG")
        _labelColorG = value.asInt();
    else if (name == "labelColorB")
        _labelColorB = value.asInt();
    else if (name == "labelPosX")
        _labelPosX = value.asFloat();
    else if (name == "labelPosY")
        _labelPosY = value.asFloat();
    else
        return false;
    return true;
}

void AnimalSkillBaseItem::setupWithAnimalListID(AnimalDetailLayer* dialog, int mode, int listIndex) {
    PlayerManager* player = PlayerManager::getInstance();
    // The dialog and mode are stored before setupUI because overrides of it read them. The level
    // is also fetched through a virtual call, so whatever a subclass needs for that lookup must be
    // set before this method is entered.
    _dialog = dialog;
    _mode = mode;
    _listIndex = listIndex;
    setupUI(player->getAnimalIDByListID(listIndex), player->getAnimalRareByListID(listIndex), getSkillLevel(listIndex));
}

void AnimalSkillBaseItem::setupWithAnimalDesc(AnimalDetailLayer* dialog, int mode, const engine::VariantList& desc) {
    _dialog = dialog;
    _mode = mode;
    // No owned animal stands behind a description list, so the list index is -1. Entry 0 is the
    // animal id and entry 2 the rare; a short list falls back to -1 and 0.
    _listIndex = -1;
    const int id = !desc.empty() ? desc[0].asInt() : -1;
    const int rare = desc.size() > 2 ? desc[2].asInt() : 0;
    setupUI(id, rare, getSkillLevel(desc));
}

void AnimalSkillBaseItem::setupUI(int animalID, int, int level) {
    // The id must be stored before getSkillDesc(), since the overrides look the skill up by it.
    _animalID = animalID;
    _level = level;
    // update() paints this colour back whenever the balance covers the cost, so it is taken from
    // the label itself.
    if (engine::Node* cost = getChildByTag(kCost)) _normalCostColor = cost->getColor();
    const engine::VariantMap desc = getSkillDesc();
    if (auto* name = dynamic_cast<LocalizedBitmapFontLabel*>(getChildByTag(kName)))
        name->setLocKey(textOf(desc, "SkillName"));
    auto lines = desc.find("SkillDes");
    if (lines != desc.end() && lines->second.isList()) {
        for (std::size_t i = 0; i < 3; ++i)
            _descKeys[i] = i < lines->second.size() ? lines->second.at(i).asString() : std::string();
    } else {
        // Tables without the three lines describe the skill in one text.
        _descKeys[0] = textOf(desc, "SkillText");
        _descKeys[1].clear();
        _descKeys[2].clear();
    }
    widgets::showFrame(getChildByTag(kIcon), textOf(desc, "SkillIcon"));
}

int AnimalSkillBaseItem::skillRow() const {
    const engine::VariantMap desc = getSkillDesc();
    auto it = desc.find("SkillRow");
    // A description without "SkillRow" gives -1, which callers pass on unchanged to the text
    // lookup.
    return it != desc.end() ? it->second.asInt() : -1;
}

engine::MenuItem* AnimalSkillBaseItem::getUpgradeButton() const {
    engine::Node* holder = getChildByTag(kButtonHolder);
    return holder ? dynamic_cast<engine::MenuItem*>(holder->getChildByTag(0)) : nullptr;
}

bool AnimalSkillBaseItem::touchOnUpgradeButton(engine::Touch* touch) const {
    engine::MenuItem* button = getUpgradeButton();
    // A hidden button claims no touches, so its area then belongs to the row again.
    if (!button || !button->isVisible()) return false;
    const engine::Vec2 local = button->convertTouchToNodeSpace(touch);
    const engine::Size& size = button->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool AnimalSkillBaseItem::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Declining the touch here keeps a press on the button from also starting the hold that shows
    // the description.
    if (touchOnUpgradeButton(touch)) return false;
    return HoldTouchItem::onTouchBegan(touch, event);
}

std::string AnimalSkillBaseItem::getSkillDescOf(int line) const {
    if (line < 0 || line > 2) return "";
    return PlayerManager::getInstance()->getFinalAnimalSkillDescByAnimalID(skillRow(), _descKeys[line], _level, false);
}

void AnimalSkillBaseItem::updateSkillAttributes(int level, bool showGains) {
    _level = level;
    LabelText::set(
        getChildByTag(kLevel),
        engine::formatText("%s %d", LocalizationManager::getInstance()->getLocalStringByKey("ANIMALFUSE_LV").c_str(),
                           level + 1));
    if (showGains) {
        // Noted before the queue grows, because only a queue that was idle may have its timer set
        // forward below.
        const bool wasPending = _slidePending;
        const engine::VariantMap desc = getSkillDesc();
        const int row = skillRow();
        for (const engine::Variant& key : getSkillNumArray()) {
            // A number given by index stands for the skill's own text.
            const std::string textKey = key.isString() ? key.asString() : textOf(desc, "SkillText");
            const std::string text =
                PlayerManager::getInstance()->getFinalAnimalSkillDescByAnimalID(row, textKey, level, true);
            // Texts are added behind those still waiting, so two quick upgrades show all their
            // gains in order. Empty texts are dropped and take up no interval.
            if (!text.empty()) _slideTexts.emplace_back(text);
        }
        _slidePending = !_slideTexts.empty();
        // Starting with a full timer lets the first label appear on the next update. With an
        // interval of 0.5 the second follows half a second later.
        if (!wasPending && _slidePending) _slideTimer = _timeToNextLabel;
    }
    const engine::VariantList costs = getSkillLevelUpArray();
    // The table is indexed by the level to be reached: at stored level 4, shown as 5, the cost is
    // entry 5. Level -1 wraps round to entry 0, and the test below keeps lower levels out.
    const std::size_t next = static_cast<std::size_t>(level) + 1;
    if (level >= -1 && next < costs.size())
        _cost = costs[next].asInt();
    else if (!costs.empty() && _cost == 0)
        _cost = costs.back().asInt();
    LabelText::set(getChildByTag(kCost), LocalizationManager::getGoldDisplayContent(_cost));
}

void AnimalSkillBaseItem::startSlideLabel(const std::string& text) {
    if (!_dialog) return;
    SlideLabel* label = SlideLabel::create();
    if (!label) return;
    label->setFntFile(kSlideFont);
    label->setString(text);
    // The row's position is in its parent's space, so it goes through world space into the
    // dialog's, where the label is added. The label therefore does not move with the row if the
    // panel scrolls.
    const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const engine::Vec2 at = _dialog->convertToNodeSpace(world);
    label->setPosition(engine::Vec2(at.x + _labelPosX, at.y + _labelPosY));
    label->setColor(engine::Color3B(static_cast<uint8_t>(_labelColorR), static_cast<uint8_t>(_labelColorG),
                                    static_cast<uint8_t>(_labelColorB)));
    label->setMoveY(static_cast<float>(_labelMoveY));
    label->setMoveTime(_labelMoveTime);
    _dialog->addChild(label, kSlideLabelZ);
    label->playMove();
}

void AnimalSkillBaseItem::update(float dt) {
    HoldTouchItem::update(dt);
    if (engine::Node* cost = getChildByTag(kCost))
        cost->setColor(getCostableCount() < _cost ? kShortColor : _normalCostColor);
    // A hidden button is skipped, and setEnabled is called only when the state really changes.
    if (engine::MenuItem* button = getUpgradeButton(); button && button->isVisible()) {
        const bool enabled = canDoUpgrade();
        if (button->isEnabled() != enabled) button->setEnabled(enabled);
    }
    // This runs on every update while the level is at or above the maximum, not just once on
    // reaching it.
    if (getSkillMaxLevel() <= _level) arrangeMaxLevel();
    if (!_slidePending) return;
    _slideTimer += dt;
    if (_slideTimer < _timeToNextLabel) return;
    _slideTimer = 0.0f;
    // The pending flag outlasts the last label by one full interval. Gains queued in that time
    // wait for the timer, so they do not rise on top of that label.
    if (_slideTexts.empty()) {
        _slidePending = false;
        return;
    }
    const std::string text = _slideTexts.front().asString();
    _slideTexts.erase(_slideTexts.begin());
    startSlideLabel(text);
}
