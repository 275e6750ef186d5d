#include "UIScene/Economy/EconomyLoaders.h"

#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/Economy/CustomServiceDialog.h"
#include "UIScene/Economy/HomeLayer.h"
#include "UIScene/Economy/NavigatorLayer.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

template <class T>
class ScreenLoader : public engine::ColorLayerLoader {
public:
    static ScreenLoader* loader() {
        auto* made = new ScreenLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
};

}  // namespace

bool registerEconomyLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) return false;
    // The home page's buttons are the shared tinting buttons.
    if (!library->getNodeLoader("MenuItemColorButton")) registerWidgetLoaders(library);
    library->registerNodeLoader("NavigatorLayer", ScreenLoader<NavigatorLayer>::loader());
    library->registerNodeLoader("HomeLayer", ScreenLoader<HomeLayer>::loader());
    library->registerNodeLoader("CustomServiceDialog", ScreenLoader<CustomServiceDialog>::loader());
    return true;
}
