#include "UIScene/Social/SocialHubLoaders.h"

#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/Social/FacebookFriendDetailDialog.h"
#include "UIScene/Social/FriendAssistRewardDialog.h"
#include "UIScene/Social/LanguageChangeConfirmDialog.h"
#include "UIScene/Social/LanguageSelectDialog.h"
#include "UIScene/Social/OptionAccountLayer.h"
#include "UIScene/Social/OptionHKAccountLayer.h"
#include "UIScene/Social/OptionNotificationLayer.h"
#include "UIScene/Social/OptionSystemLayer.h"
#include "UIScene/Social/RedeemFailLayer.h"
#include "UIScene/Social/RedeemLayer.h"
#include "UIScene/Social/RedeemSuccessLayer.h"
#include "UIScene/Social/RedeemUsedLayer.h"
#include "UIScene/Social/SoicalLayer.h"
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

template <class T>
void add(engine::NodeLoaderLibrary* library, const char* name) {
    library->registerNodeLoader(name, ScreenLoader<T>::loader());
}

}  // namespace

bool registerSocialHubLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) return false;
    if (!library->getNodeLoader("MenuItemColorButton")) registerWidgetLoaders(library);
    add<SoicalLayer>(library, "SoicalLayer");
    add<OptionSystemLayer>(library, "OptionSystemLayer");
    add<OptionNotificationLayer>(library, "OptionNotificationLayer");
    add<OptionAccountLayer>(library, "OptionAccountLayer");
    add<OptionHKAccountLayer>(library, "OptionHKAccountLayer");
    add<LanguageSelectDialog>(library, "LanguageSelectDialog");
    add<LanguageChangeConfirmDialog>(library, "LanguageChangeConfirmDialog");
    add<RedeemLayer>(library, "RedeemLayer");
    add<RedeemSuccessLayer>(library, "RedeemSuccessLayer");
    add<RedeemUsedLayer>(library, "RedeemUsedLayer");
    add<RedeemFailLayer>(library, "RedeemFailLayer");
    add<FacebookFriendDetailDialog>(library, "FacebookFriendDetailDialog");
    add<FriendAssistRewardDialog>(library, "FriendAssistRewardDialog");
    return true;
}
