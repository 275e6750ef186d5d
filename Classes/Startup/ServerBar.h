#pragma once
// One game server in the server list (built from "Elm_ServerBar.uilx"): the
// name (label tag 0) and the two state icons (tags 2 and 3). The row's tag
// is its server id.
//
// Ownership: the list's container (or the server screen) owns the row.

#include <string>

#include "Core/Widgets/IconTouchItem.h"
#include "engine/base/Variant.h"

class ServerBar : public IconTouchItem {
public:
    enum Tag { kNameTag = 0, kStateIconA = 2, kStateIconB = 3 };

    static ServerBar* create();

    void setupWithName(const std::string& name, int state, int tag);
    void setupWithServerInfo(const engine::VariantMap& entry, int tag);
    bool itemPress() override;

    // State 0 hides both icons, 1 shows icon 3 only, 2 icon 2 only; any
    // other value leaves them as they are.
    static void showServerState(engine::Node* row, int state);
};
