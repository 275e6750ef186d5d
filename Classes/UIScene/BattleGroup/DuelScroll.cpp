/*
 * Sizes the container and places the rows from the row count and the offsets that the layout
 * assigns. initContainer must run before arrangeItemOrder, which uses its stored count.
 */
#include "UIScene/BattleGroup/DuelScroll.h"

DuelScroll* DuelScroll::create() { return engine::createAndInit<DuelScroll>(); }

void DuelScroll::initContainer(int count) {
    _maxItemCount = count;
    replaceContainer();
    const float width = static_cast<float>(static_cast<int>(getViewSize().width));
    resizeContainer(engine::Size(width, static_cast<float>(_upHeight + count * _downHeight)));
}

void DuelScroll::arrangeItemOrder(int index, int tag) {
    engine::Node* row = getItemByTag(tag);
    if (!row) return;
    // Heights count up from the bottom: with 5 rows and a pitch of 80, index 0 stands at 400 and
    // index 4 at 80.
    row->setPosition(static_cast<float>(_padPosX), static_cast<float>((_maxItemCount - index) * _downHeight));
}

void DuelScroll::cleanContainer() { clearContainer(); }

bool DuelScroll::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool DuelScroll::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) {
    if (target != this) return false;
    if (name == "padPosX")
        _padPosX = value.asInt();
    else if (name == "upHeight")
        _upHeight = value.asInt();
    else if (name == "downHeight")
        _downHeight = value.asInt();
    else
        return false;
    return true;
}
