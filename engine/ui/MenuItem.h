#pragma once
// A touchable entry of a Menu. The menu selects it when a touch begins on
// it, unselects it when the touch leaves or ends, and activates it when the
// touch ends on it. Derived items override selected, unselected and
// setEnabled to change their look; isSelected can be polled every frame
// (held down means selected).

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuHandler.h"

namespace engine {

class MenuItem : public Node {
public:
    static MenuItem* create(MenuHandler callback = {});

    bool init() override;
    virtual bool initWithCallback(MenuHandler callback);

    void setCallback(MenuHandler callback) { _callback = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(_callback); }

    // Runs the callback with this item as sender, when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // The item's box in its parent's space.
    Rect rect() const;

    MenuItem() = default;
    ~MenuItem() override;

protected:
    MenuHandler _callback;
    bool _selected = false;
    bool _enabled = true;
};

}  // namespace engine
