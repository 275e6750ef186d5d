/*
 * Fills a server row from a name, a state and a tag, and passes a press on to the row's press
 * delegate. Both setup methods end in setupWithName, which finds the label and icons by their
 * tags. The tag it stores is what the delegate later reads to tell which server was picked.
 */
#include "Startup/ServerBar.h"

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/Widgets/WidgetSupport.h"

ServerBar* ServerBar::create() { return engine::createAndInit<ServerBar>(); }

void ServerBar::showServerState(engine::Node* row, int state) {
    engine::Node* a = row->getChildByTag(kStateIconA);
    engine::Node* b = row->getChildByTag(kStateIconB);
    bool showA = false, showB = false;
    switch (state) {
        case 0:
            break;
        case 1:
            showB = true;
            break;
        case 2:
            showA = true;
            break;
        default:
            // An unknown state returns before either icon is touched.
            return;
    }
    if (a) a->setVisible(showA);
    if (b) b->setVisible(showB);
}

void ServerBar::setupWithName(const std::string& name, int state, int tag) {
    LabelText::set(getChildByTag(kNameTag), name);
    showServerState(this, state);
    setTag(tag);
}

void ServerBar::setupWithServerInfo(const engine::VariantMap& entry, int tag) {
    setupWithName(engine::lookup(entry, "name2").asString(), engine::lookup(entry, "state").asInt(), tag);
}

bool ServerBar::itemPress() {
    engine::RefPtr<ServerBar> self(this);  // the press may close the list holding this row
    if (IconTouchItem::itemPress() && getPressDelegate()) getPressDelegate()->itemPressed(this);
    return true;
}
