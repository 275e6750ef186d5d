/*
 * Shows the service panel as a modal dialog and switches its first menu item by service type. Both
 * ways of setting the type store it and then call applyType, so the item follows the stored value;
 * the full set-up also installs the touch listener.
 */
#include "UIScene/Economy/CustomServiceDialog.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/ui/MenuItem.h"

CustomServiceDialog* CustomServiceDialog::create() { return engine::createAndInit<CustomServiceDialog>(); }

void CustomServiceDialog::setupWithScene(HubScene* scene, CustomServiceType type) {
    AlertDialog::setupWithScene(scene);
    _type = type;
    applyType();
    // A repeated set-up applies the new type but keeps the first listener, so a second one is not
    // stacked on it.
    if (_ownListener) return;
    _ownListener = engine::EventListenerTouchOneByOne::create();
    _ownListener->setSwallowTouches(true);
    _ownListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_ownListener, this);
}

void CustomServiceDialog::setupCurrentType(CustomServiceType type) {
    _type = type;
    applyType();
}

void CustomServiceDialog::applyType() {
    engine::Node* menu = getChildByTag(kMenu);
    auto* item = menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(kFirstItem)) : nullptr;
    if (item) item->setEnabled(_type != 0);
}

// Returning true claims the touch; an unclaimed touch would not be swallowed.
bool CustomServiceDialog::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void CustomServiceDialog::serviceTypeChanged(engine::Ref*) {}

engine::MenuHandler CustomServiceDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "serviceTypeChanged:")
        return [this](engine::Ref* sender) { serviceTypeChanged(sender); };
    return AlertDialog::onResolveMenuItemSelector(target, name);
}
