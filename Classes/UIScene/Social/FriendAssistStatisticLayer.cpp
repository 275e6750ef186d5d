/*
 * Spreads the lists of the assist statistics over fixed item slots. Each list owns a run of
 * consecutive tags, and a slot is either shown and set up from its entry or hidden. Visibility is
 * set both ways, so the panel can be filled again with longer or shorter lists.
 */
#include "UIScene/Social/FriendAssistStatisticLayer.h"

#include "UIScene/Social/FacebookFriendSimplifyLayer.h"
#include "UIScene/Social/FriendAssistItem.h"

FriendAssistStatisticLayer* FriendAssistStatisticLayer::create() {
    return engine::createAndInit<FriendAssistStatisticLayer>();
}

void FriendAssistStatisticLayer::setupwithFacebookFriendLayer(FacebookFriendSimplifyLayer* page,
                                                              const engine::VariantMap& assistInfo, bool total) {
    const struct {
        const char* list;
        bool supportMe;
        bool facebook;
    } kGroups[] = {
        {"helpmegamelist", true, false},
        {"helphimgamelist", false, false},
        {"helpmefblist", true, true},
        {"helphimfblist", false, true},
    };
    // Without total, the two Facebook groups are skipped and tags 6 to 11 are not looked up.
    const int groups = total ? 4 : 2;
    for (int group = 0; group < groups; ++group) {
        auto found = assistInfo.find(kGroups[group].list);
        const bool present = found != assistInfo.end() && found->second.isList();
        const std::size_t size = present ? found->second.asList().size() : 0;
        for (int slot = 0; slot < kSlotsPerList; ++slot) {
            // The second entry of helpmefblist is group 2, slot 1, so it lands on tag 2 * 3 + 1 =
            // 7.
            auto* item = dynamic_cast<FriendAssistItem*>(getChildByTag(group * kSlotsPerList + slot));
            if (!item) continue;
            const auto index = static_cast<std::size_t>(slot);
            // The size test has to come first: size is 0 for an absent list, which keeps found
            // from being dereferenced at end().
            if (index >= size || !found->second.asList()[index].isMap()) {
                item->setVisible(false);
                continue;
            }
            item->setVisible(true);
            item->setIsSupportMe(kGroups[group].supportMe);
            item->setIsFacebookFriend(kGroups[group].facebook);
            item->setupWithFacebookFriendLayer(page, found->second.asList()[index].asMap());
            item->setPressDelegate(page);
            item->setHoldDelegate(page);
            item->setContainerDelegate(page ? page->getScrollView() : nullptr);
        }
    }
}
