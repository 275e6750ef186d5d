#pragma once
// The base of the four summon pages (kind 0 diamond, 1 gold, 2 VIP, 3 event):
// the common strip at child 0, the draw request (4007) with its price test,
// the event-draw query (4006) on entering, and both replies. A draw deducts
// nothing locally: its reply carries the new totals and countdowns, then
// opens the summon effect over the page.
//
// The diamond and gold pages share the paid-page helpers below: children 1
// and 2 (node and price of one draw, shown while no free draw is ready), 3
// the ten-fold price, menu 10 (item 0 the paid single draw, item 1 the free
// draw), label 11 the countdown and node 12 (shown while a free draw is
// ready).
//
// Ownership: the hub owns the page (tag 10). Main thread only.

#include <string>

#include "Core/Frame/UILayerNet.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class SummonLayer;

enum SummonKind { SUMMON_KIND_DIAMOND = 0, SUMMON_KIND_GOLD = 1, SUMMON_KIND_VIP = 2, SUMMON_KIND_EVENT = 3 };

class SummonLayerBase : public UILayerNet,
                        public engine::LayoutSelectorResolver,
                        public SummonLayerSetup,
                        public SummonPageGuideTarget {
public:
    enum ChildTag {
        kCommonTag = 0,
        kPaidNodeTag = 1,
        kPriceTag = 2,
        kTenPriceTag = 3,
        kMenuTag = 10,
        kCountdownTag = 11,
        kFreeNodeTag = 12,
    };
    enum MenuTag { kPaidItem = 0, kFreeItem = 1 };

    // The global parameters of one paid page.
    struct PaidKeys {
        const char* singlePrice;
        const char* tenPrice;
        const char* singleType;
        const char* tenType;
        const char* freeType;
        bool gold;  // priced in gold, else in diamonds
    };
    static const PaidKeys kDiamondKeys;
    static const PaidKeys kGoldKeys;

    void setupWithScene(HubScene* scene) override { UILayerNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int kind) override;
    void summonFreePress(engine::Ref* /*sender*/) override {}
    void messageReceieved() override;
    // While the tutorial runs it raises the entering triggers and sends
    // nothing; otherwise 4006.
    void sendSummonMessage() override;

    int getKind() const { return _kind; }
    int getDrawType() const { return _drawType; }
    SummonLayer* getCommonLayer() const { return _commonLayer; }

    // A global parameter as an integer; a missing key reads 0.
    static int constant(const char* key);
    // "%02d:%02d:%02d" of hours, minutes and seconds (hours may pass 99).
    static std::string countdownText(int seconds);
    // The shared 4006 reply rule (also MagicLayer's): false on an "errno".
    static bool takeEventDrawInfo(UILayerNet* page, const engine::VariantMap& body);

protected:
    // Price test, then 4007; false when nothing was sent.
    bool requestDraw(int price, bool gold, int drawType, bool free);
    // Paid pages: the prices, then the per-frame update.
    void setupPaidPage(const PaidKeys& keys);
    void paidDraw(const PaidKeys& keys, bool ten);
    void freeDraw(const PaidKeys& keys);
    void showFreeState(int seconds);

    int _kind = SUMMON_KIND_DIAMOND;
    int _drawType = 0;
    SummonLayer* _commonLayer = nullptr;

private:
    void takeDrawReply(const engine::VariantMap& body);
};
