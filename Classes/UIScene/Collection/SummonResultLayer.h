#pragma once
// The page of a draw's goods: one icon per good at its position marker
// (child i for good i), each good credited to the player once, when the page
// is built. Animals, equipment and materials open their details on a press
// or a hold; raid cards, feats and rage fruit only show their counts. Other
// goods (gold and diamonds come as the reply's totals) leave their position
// empty. Diamond and gold results offer the same draw again.
//
// Children by tag: 0 to 9 the markers, 10 the repeat menu (item 0 single,
// item 1 ten-fold), 11 the gold mark, 12 the diamond mark, 13 the price.
// Timelines "arrange_<count>".
//
// Ownership: the hub owns the page (tag 11); the icons are its children.
// Main thread only.

#include <vector>

#include "Core/Frame/UILayerNet.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class SummonResultLayer : public UILayerNet,
                          public engine::LayoutSelectorResolver,
                          public ScreenSetupListListInt,
                          public SummonResultGuideTarget {
public:
    enum ChildTag { kMenuTag = 10, kGoldMarkTag = 11, kDiamondMarkTag = 12, kPriceTag = 13 };
    enum MenuTag { kRepeatSingleItem = 0, kRepeatTenItem = 1 };
    static constexpr int kIconZ = 10;

    static SummonResultLayer* create();

    void setupWithScene(HubScene* scene) override { UILayerNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantList& types, const engine::VariantList& goods,
                        int kind) override;
    void setupSummonState();

    void backPress(engine::Ref* sender) override;
    void okPress(engine::Ref* sender) override;
    void summonPress(engine::Ref* sender);
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getKind() const { return _kind; }
    int getRepeatPrice() const { return _repeatPrice; }
    int getRepeatDrawType() const { return _repeatDrawType; }
    int getResultCount() const { return _resultCount; }
    // The icon of good i; null for a position left empty.
    engine::Node* getIcon(int index) const;

    // Credits one good by its type; false, with a log line, for a payload
    // too short for its type. Types that are not credited answer false.
    // The list index (animal, equipment, material) or -1 goes to listID;
    // the unique id of an animal or equipment to uniqueID.
    static bool creditGood(int type, const engine::Variant& payload, int* listID, int* uniqueID);

private:
    struct Credited {
        int type;
        int listID;
        int uniqueID;
        int count;
    };
    engine::Node* buildIcon(const Credited& good);
    void openDetail(IconTouchItem* item);
    void leave();

    int _kind = 0;
    int _repeatPrice = 0;
    int _repeatDrawType = 0;
    int _resultCount = 0;
    std::vector<engine::Node*> _icons;
};
