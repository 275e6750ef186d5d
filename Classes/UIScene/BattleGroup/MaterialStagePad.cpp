/*
 * Shows one level of the list in one of three looks and reports a completed press to its delegate.
 * setupWithPadState stores the state and the ids that the page reads back on a press, then fills
 * the labels and frames for that state. onTouchBegan goes by the stored state; until setup has
 * run, the row counts as normal.
 */
#include "UIScene/BattleGroup/MaterialStagePad.h"

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Log.h"

namespace {

enum : int {
    kNameNormalTag = 0,
    kNameCoolTag = 1,
    kNameLockTag = 2,
    kKindIconTag = 3,
    kCostTag = 4,
    kUnlockTag = 5,
};

std::string localized(const engine::VariantMap& entry, const char* key) {
    // Uses find because the map is const and the field may be missing.
    auto it = entry.find(key);
    return LocalizationManager::getInstance()->getLocalStringByKey(it == entry.end() ? "" : it->second.asString());
}

}  // namespace

MaterialStagePad* MaterialStagePad::create() { return engine::createAndInit<MaterialStagePad>(); }

std::string MaterialStagePad::kindWord(int stageId) {
    if (stageId == 0) return "gold";
    if (stageId == 1) return "feat";
    if (stageId >= 2 && stageId <= 5) return "rune";
    if (stageId == 100) return "quest";
    return "";
}

bool MaterialStagePad::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!IconTouchItem::onTouchBegan(touch, event)) return false;
    if (_padState == PAD_STATE_NORMAL) return true;
    // Cool and locked rows give the touch back untouched.
    showTouchEffect(false);
    // The base class has already accepted the touch here, so the press is undone before the touch
    // is refused; otherwise the row could stay marked as pressed.
    _pressed = false;
    return false;
}

bool MaterialStagePad::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    if (_pressDelegate) _pressDelegate->itemPressed(this);
    return true;
}

void MaterialStagePad::setupWithPadState(_PadState state, const engine::VariantMap& levelEntry, int stageId,
                                         int levelIndex, bool isEvent) {
    _padState = state;
    _matStageID = stageId;
    _matLevelID = levelIndex;
    _isEventStage = isEvent;
    const std::string name = localized(levelEntry, "LevelNameShort");
    std::string suffix;
    // Each state has its own timeline and name label, and the suffix chosen here selects the
    // matching artwork below. It stays empty for a normal row.
    switch (state) {
        case PAD_STATE_NORMAL:
            widgets::runTimeline(this, "arrange_normal");
            LabelText::set(getChildByTag(kNameNormalTag), name);
            break;
        case PAD_STATE_COOL:
            widgets::runTimeline(this, "arrange_cool");
            LabelText::set(getChildByTag(kNameCoolTag), name);
            suffix = "_cool";
            break;
        case PAD_STATE_LOCK:
            widgets::runTimeline(this, "arrange_lock");
            LabelText::set(getChildByTag(kNameLockTag), name);
            LabelText::set(getChildByTag(kUnlockTag), localized(levelEntry, "UnlockWord"));
            suffix = "_lock";
            break;
    }
    // Frame numbers start at 1: level index 2 in the cool state gives
    // Material_Button_Material_3_cool.png.
    widgets::showFrame(this, engine::formatText("Material_Button_Material_%d%s.png", levelIndex + 1, suffix.c_str()));
    widgets::showFrame(getChildByTag(kKindIconTag),
                       engine::formatText("Material_icon_%s%s.png", kindWord(stageId).c_str(), suffix.c_str()));
    auto cost = levelEntry.find("LevelCost");
    LabelText::set(getChildByTag(kCostTag),
                   engine::formatText("%d", cost == levelEntry.end() ? 0 : cost->second.asInt()));
}
