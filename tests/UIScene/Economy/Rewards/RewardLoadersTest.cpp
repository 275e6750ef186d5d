/*
 * Checks the link between class names, loaders and shipped layouts for the reward screens. Each
 * table row holds a registered name, a cast check and at most one layout; the test makes a node
 * through the registered loader, then reads the layout and puts both nodes through the same check.
 * Layouts with a device part in their name are read for each device, so a wrong root class in just
 * one of them still fails.
 */
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "UIScene/Economy/AchievementLayer.h"
#include "UIScene/Economy/AchievementPad.h"
#include "UIScene/Economy/BonusIcon.h"
#include "UIScene/Economy/DailyQuestLayer.h"
#include "UIScene/Economy/DailyQuestPad.h"
#include "UIScene/Economy/NoticeItem.h"
#include "UIScene/Economy/NoticeLayer.h"
#include "UIScene/Economy/NoticeScrollView.h"
#include "UIScene/Economy/TotalBonusLayer.h"
#include "engine/layout/NodeLoader.h"

namespace rewardtest {
namespace {

template <class T>
bool builds(engine::Node* node) {
    // A null node gives false as well, so a null root from a layout read fails this same check.
    return dynamic_cast<T*>(node) != nullptr;
}

TEST_F(RewardTest, EveryDailyReturnClassIsRegisteredAndItsShippedLayoutsReadAsThatClass) {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    const struct {
        const char* name;
        bool (*isClass)(engine::Node*);
        const char* file;  // a shipped layout whose root is of the class, or null
    } cases[] = {
        {"AchievementLayer", builds<AchievementLayer>, "Layer_AchievementLayer_%s.uilx"},
        {"DailyQuestLayer", builds<DailyQuestLayer>, "Layer_DailyQuestLayer_%s.uilx"},
        {"NoticeLayer", builds<NoticeLayer>, "Dialog_Notice_%s.uilx"},
        {"TotalBonusLayer", builds<TotalBonusLayer>, "Dialog_TotalBonus_%s.uilx"},
        {"AchievementPad", builds<AchievementPad>, "Elm_AchievementPad.uilx"},
        {"DailyQuestPad", builds<DailyQuestPad>, "Elm_QuestPad.uilx"},
        {"NoticeItem", builds<NoticeItem>, "Elm_NoticeItem.uilx"},
        {"BonusIcon", builds<BonusIcon>, "Elm_BonusIcon.uilx"},
        {"AchievementScroll", builds<AchievementScroll>, nullptr},
        {"NoticeScrollView", builds<NoticeScrollView>, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NodeLoader* loader = library->getNodeLoader(c.name);
        ASSERT_NE(loader, nullptr);
        engine::RefPtr<engine::Node> made(loader->createNode(nullptr, nullptr));
        EXPECT_TRUE(c.isClass(made.get()));
        // The two list classes have no layout in the table, so making the node is their whole
        // check.
        if (!c.file) continue;
        for (const char* ui : {"iphone4", "iphone5", "ipad"}) {
            std::string file = c.file;
            const std::size_t at = file.find("%s");
            if (at != std::string::npos) file.replace(at, 2, ui);
            engine::Node* root = LayoutManager::readNodeGraph(file, nullptr);
            EXPECT_TRUE(c.isClass(root)) << file;
            // Without a placeholder the name is the same for each device, so one read is enough.
            if (at == std::string::npos) break;
        }
    }
}

}  // namespace
}  // namespace rewardtest
