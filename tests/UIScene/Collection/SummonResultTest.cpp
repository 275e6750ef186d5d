// The summon effect and the result page: the skip by touch, the end by the
// timeline, the goods credited by type and laid out at their markers, the
// details opened from the icons, the repeat draw and the way back.

#include "Core/Widgets/StackMaterialIconItem.h"
#include "SummonFixture.h"
#include "UIScene/AnimalCardLayer.h"
#include "UIScene/Collection/SummonDiamondLayer.h"
#include "engine/controls/ParticleSystem.h"
#include "engine/scene/Director.h"

using namespace summontest;

namespace {

// Each helper puts a page up through the scene and reads it back through the fixture. A result can
// be null when nothing opened, so the tests assert on it before they use it.
class SummonResultTest : public SummonTest {
protected:
    // The effect of a draw over a diamond page.
    SummonEffectLayer* openEffect(const VariantList& types, const VariantList& goods, int kind = 0, int drawType = 1) {
        // The page of the kind goes up first and the effect is laid over it. A test that later
        // reads the page underneath depends on this order.
        scene->showSummonLayer(kind);
        scene->showSummonEffectLayerByItemTypeList(types, goods, kind, drawType);
        return effect();
    }
    // Opens the results directly, without the effect, so the goods are credited as soon as this
    // returns. Type i and good i describe the same position.
    SummonResultLayer* openResult(const VariantList& types, const VariantList& goods, int kind = 0) {
        scene->showSummonLayer(kind);
        scene->showSummonResultLayerByItemTypeList(types, goods, kind);
        return result();
    }
    // The cards hang directly on the scene and not in the dialog slot, so dialog() does not show
    // them and they have to be counted among the children.
    int cardOverlays() {
        int count = 0;
        for (engine::Node* node : scene->getChildren())
            if (dynamic_cast<AnimalCardLayer*>(node)) ++count;
        return count;
    }
    // A touch in the middle of the screen.
    void tap() {
        // The touch begins and ends at the same point with no frame between, so nothing in it can
        // count as a drag.
        app.touchBegan(engine::Vec2(500, 300));
        app.touchEnded(engine::Vec2(500, 300));
    }
    // Reading sounds() also empties the record, so this consumes the other sounds of that moment
    // too. A search from position 0 backwards can match at the very start only, which makes it a
    // prefix test.
    static std::vector<std::string> effectSounds() {
        std::vector<std::string> files;
        for (const std::string& file : sounds())
            if (file.rfind("SE_ui_summon", 0) == 0) files.push_back(file);
        return files;
    }
};

}  // namespace

TEST_F(SummonResultTest, ATouchOpensTheResultsAtOnceAndTheLaterEndOfTheAnimationChangesNothing) {
    // Empties the record, so that the comparison after opening sees the sound of this effect
    // alone.
    sounds();
    SummonEffectLayer* shown = openEffect(VariantList{3}, VariantList{animal(1, 501)});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(effectSounds(), std::vector<std::string>{SummonEffectLayer::kStartSound});
    // The touch takes the effect off the scene, yet the test goes on calling it. This reference
    // keeps it alive until the end of the test.
    engine::RefPtr<SummonEffectLayer> keep(shown);
    frames(2);
    tap();
    EXPECT_TRUE(shown->isOver());
    EXPECT_EQ(dialog(), nullptr);
    SummonResultLayer* page = result();
    ASSERT_NE(page, nullptr);
    // The animal is credited when the result page opens. The count of 1 is checked again below,
    // because a second opening would credit it twice.
    EXPECT_EQ(PlayerManager::getInstance()->getAnimalCount(), 1);
    EXPECT_EQ(cardOverlays(), 1);

    // The timeline's end and another touch reach no dialog.
    shown->onResolveCallFuncSelector(shown, "animalOver")(shown);
    // The handler is resolved by the name the layout uses and then called with its sender, as the
    // timeline would do. It must stay without effect once the touch has ended the effect.
    frames(3);
    tap();
    shown->effectOver();
    // Comparing the pointer shows that the same page stayed up and was not replaced by a second
    // one with equal content.
    EXPECT_EQ(result(), page);
    EXPECT_EQ(PlayerManager::getInstance()->getAnimalCount(), 1);
    EXPECT_EQ(cardOverlays(), 1);
}

TEST_F(SummonResultTest, WithoutATouchTheAnimationsEndLeadsToTheResultsOnTheNextFrame) {
    // A good of type 8 carries its amount as its single element, here 2, which arrives in the
    // player's feat once the results open.
    SummonEffectLayer* shown = openEffect(VariantList{8}, VariantList{VariantList{2}});
    ASSERT_NE(shown, nullptr);
    engine::Node* spinner = shown->getChildByTag(SummonEffectLayer::kSpinnerTag);
    ASSERT_NE(spinner, nullptr);
    frames(3);
    // The spinner turns one degree a frame, so three frames give 3.0.
    EXPECT_FLOAT_EQ(spinner->getRotation(), 3.0f);
    // The end of the animation merely marks the effect as finished. The page change waits for the
    // next frame, which is why the results are still missing right after this call.
    shown->animalOver();
    EXPECT_EQ(result(), nullptr);
    frames(1);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    // No animal, no card overlay.
    EXPECT_EQ(cardOverlays(), 0);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerFeat(), 2);

    // The layout's own timeline gets there too.
    openEffect(VariantList{8}, VariantList{VariantList{1}});
    // The bound turns a timeline that never ends into a failed check instead of an endless loop.
    // The loop stops early as soon as the results are there.
    for (int i = 0; i < 200 && !result(); ++i) frames(1);
    EXPECT_NE(result(), nullptr);
}

TEST_F(SummonResultTest, TheTimelineCallbacksRestartTheParticlesAndPlayTheAnimalSound) {
    // Empty lists are enough here, since the callbacks work on the nodes of the layout and not on
    // the goods.
    SummonEffectLayer* shown = openEffect(VariantList{}, VariantList{});
    ASSERT_NE(shown, nullptr);
    sounds();
    for (int number = 1; number <= 5; ++number) {
        // The particle systems 1 to 5 sit at the tags 2 to 6, one above their number.
        auto* particles = dynamic_cast<engine::ParticleSystem*>(shown->getChildByTag(number + 1));
        ASSERT_NE(particles, nullptr) << number;
        EXPECT_FALSE(particles->isVisible());
        // The count is taken just before the callback, so the check holds however many resets
        // happened while the layout was built.
        const int before = particles->getResetCount();
        engine::CallFuncHandler start =
            shown->onResolveCallFuncSelector(shown, "particle" + std::to_string(number) + "Start");
        ASSERT_TRUE(start);
        start(shown);
        EXPECT_EQ(particles->getResetCount(), before + 1) << number;
        EXPECT_TRUE(particles->isVisible());
    }
    shown->onResolveCallFuncSelector(shown, "firstAnimalEnter")(shown);
    EXPECT_EQ(effectSounds(), std::vector<std::string>{SummonEffectLayer::kAnimalSound});
    EXPECT_TRUE(shown->onResolveCallFuncSelector(shown, "changeAnimal"));
    // The names end at 5. A name the layer does not know resolves to an empty handler.
    EXPECT_FALSE(shown->onResolveCallFuncSelector(shown, "particle6Start"));
}

TEST_F(SummonResultTest, EveryGoodIsCreditedByItsTypeAndOthersLeaveTheirPositionEmpty) {
    // The player starts with amounts other than zero, so the checks below prove adding and not
    // overwriting: 1 + 5 raid cards, 2 + 40 feat, 3 + 7 rage fruits and 4 + 6 pieces of material
    // 8.
    status({{"raidcard", 1}, {"feat", 2}, {"rage_fruit", 3}, {"materiallist", VariantList{VariantList{8, 4}}}});
    const VariantList types{3, 4, 5, 6, 8, 11, 0, 2, 7, 9};
    const VariantList goods{animal(2, 700), VariantList{55, 3}, VariantList{8, 6}, VariantList{5}, VariantList{40},
                            VariantList{7}, VariantList{1000},  VariantList{50},   VariantList{9}, VariantList{30, 0}};
    SummonResultLayer* page = openResult(types, goods);
    ASSERT_NE(page, nullptr);
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getAnimalCount(), 1);
    EXPECT_EQ(player->getAnimalIDByListID(0), 2);
    EXPECT_EQ(player->getEquipmentList().size(), 1u);
    EXPECT_EQ(player->getEquipmentUniqueIDByListID(0), 55);
    EXPECT_EQ(player->getEquipmentIDByListID(0), 3);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(8), 10);
    EXPECT_EQ(player->getRaidCard(), 6);
    EXPECT_EQ(player->getPlayerFeat(), 42);
    EXPECT_EQ(player->rageFruitCount, 10);
    // The types 0 and 2 came with 1000 and 50, but the result page credits neither, so gold and
    // diamonds stay at 0.
    EXPECT_EQ(player->getPlayerGold(), 0);
    EXPECT_EQ(player->getPlayerDiamond(), 0);

    // What a position must show. A tag of -1 and an empty count mean that this property is not
    // compared.
    struct Expect {
        const char* kind;
        int tag;
        const char* count;
    };
    const Expect expected[] = {{"WareHouseItemAnimal", 0, ""},      {"WareHouseItemEquip", 0, ""},
                               {"WareHouseItemMaterial", 0, ""},    {"StackMaterialIconItem", -1, "5"},
                               {"StackMaterialIconItem", -1, "40"}, {"StackMaterialIconItem", -1, "7"}};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        engine::Node* icon = page->getIcon(i);
        // The table has six rows for ten positions. The continue below also keeps the index inside
        // it.
        if (i >= 6) {
            EXPECT_EQ(icon, nullptr);
            continue;
        }
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(UIScene::classNameOf(*icon), expected[i].kind);
        EXPECT_EQ(icon->getParent(), page);
        // The child with tag i is the marker of position i, and an icon takes over its place
        // exactly.
        EXPECT_EQ(icon->getPosition(), page->getChildByTag(i)->getPosition());
        if (expected[i].tag >= 0) {
            EXPECT_EQ(icon->getTag(), expected[i].tag);
        }
        if (*expected[i].count) {
            EXPECT_EQ(LabelText::get(icon->getChildByTag(StackMaterialIconItem::kCountTag)), expected[i].count);
        }
    }
    // The four positions without an icon still count as results, so the layout is chosen for ten
    // and not for six.
    EXPECT_EQ(page->getResultCount(), 10);
}

TEST_F(SummonResultTest, AGoldGoodAndAnAnimalShowTheAnimalAtPositionOneWithItsNewListIndex) {
    // The new animal's unique id 20 lies between the two owned ones, so its list index cannot be
    // taken for granted and is looked up by that id below.
    status({{"petlist", VariantList{animal(0, 10), animal(0, 30)}}});
    SummonResultLayer* page = openResult(VariantList{0, 3}, VariantList{VariantList{500}, animal(4, 20)});
    ASSERT_NE(page, nullptr);
    // The gold leaves position 0 empty and the animal does not move up into it.
    EXPECT_EQ(page->getIcon(0), nullptr);
    auto* cell = dynamic_cast<WareHouseItemAnimal*>(page->getIcon(1));
    ASSERT_NE(cell, nullptr);
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(cell->getTag(), player->getAnimalListIDByUniqueID(20));
    EXPECT_EQ(player->getAnimalIDByListID(cell->getTag()), 4);
    EXPECT_EQ(cell->getPosition(), page->getChildByTag(1)->getPosition());
}

TEST_F(SummonResultTest, AnimalsDrawnTogetherKeepTheirOwnListIndexesWhateverOrderTheirIdsCome) {
    status({{"petlist", VariantList{animal(0, 10), animal(0, 90)}}});
    // The unique ids 60 and 40 arrive in falling order between 10 and 90. An index noted before
    // both animals are in the list could point to the wrong one afterwards.
    SummonResultLayer* page = openResult(VariantList{3, 3}, VariantList{animal(5, 60), animal(6, 40)});
    PlayerManager* player = PlayerManager::getInstance();
    for (int i = 0; i < 2; ++i) {
        auto* cell = dynamic_cast<WareHouseItemAnimal*>(page->getIcon(i));
        ASSERT_NE(cell, nullptr);
        // Kind 5 belongs to position 0 and kind 6 to position 1, so going from the tag back to the
        // kind must give 5 + i.
        EXPECT_EQ(player->getAnimalIDByListID(cell->getTag()), 5 + i) << i;
    }
}

TEST_F(SummonResultTest, AShortPayloadOrAMissingGoodIsSkippedWithALogLine) {
    // The capture has to exist before the page is opened, because the lines are logged while the
    // goods are credited.
    engine::LogCapture log;
    SummonResultLayer* page = openResult(
        VariantList{3, 5, 8, 4, 6}, VariantList{VariantList{1, 2}, VariantList{8}, VariantList{}, VariantList{9, 2}});
    ASSERT_NE(page, nullptr);
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getAnimalCount(), 0);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(8), 0);
    EXPECT_EQ(player->getPlayerFeat(), 0);
    EXPECT_EQ(player->getRaidCard(), 0);
    // The animal has 2 values, the material lacks its count and the feat lacks its amount, so the
    // first three positions stay empty. The complete equipment good after them still gets its
    // icon.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page->getIcon(i), nullptr) << i;
    EXPECT_NE(page->getIcon(3), nullptr);
    EXPECT_EQ(page->getIcon(4), nullptr);
    // The three short payloads log a line each. The fifth type has no good at all and is reported
    // by the line about the differing lengths instead.
    EXPECT_EQ(log.count("summon result: a good of type"), 3u);
    EXPECT_TRUE(log.contains("5 types but 4 goods"));
}

TEST_F(SummonResultTest, ATenFoldDiamondDrawFillsTenMarkersAndOffersTheTenFoldRepeat) {
    VariantList types, goods;
    for (int i = 0; i < 10; ++i) {
        types.push_back(5);
        // Alternates the materials 8 and 9, one piece each, so neighbouring positions hold
        // different goods.
        goods.push_back(VariantList{8 + i % 2, 1});
    }
    SummonResultLayer* page = openResult(types, goods);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(lastTimeline(page), "arrange_10");
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(page->getIcon(i), nullptr) << i;
        EXPECT_EQ(page->getIcon(i)->getPosition(), page->getChildByTag(i)->getPosition()) << i;
    }
    // Guards the loop above: if all markers lay on one point, comparing icon with marker would
    // prove little.
    EXPECT_NE(page->getIcon(0)->getPosition(), page->getIcon(9)->getPosition());
    // Node 10 holds both repeat buttons, child 0 for the single draw and child 1 for the tenfold
    // one.
    EXPECT_FALSE(visible(child(page, 10, 0)));
    EXPECT_TRUE(visible(child(page, 10, 1)));
    EXPECT_EQ(LabelText::get(page->getChildByTag(13)), "2520");
    EXPECT_TRUE(visible(page->getChildByTag(12)));
    EXPECT_FALSE(visible(page->getChildByTag(11)));
    EXPECT_EQ(page->getRepeatDrawType(), 2);
}

TEST_F(SummonResultTest, TheRepeatTakesThePriceAndTypeOfTheSameKindAndCountAndNoneForVipOrEvent) {
    // One row for a kind and a number of goods. The flags give the expected visibility of the two
    // buttons, the price label and the two currency icons.
    struct Case {
        int kind, count;
        int price, type;
        bool single, ten, label, gold, diamond;
    };
    // The tenfold price is nine times the single one: 9 * 280 = 2520 diamonds for kind 0 and 9 *
    // 10000 = 90000 gold for kind 1. Kinds 2 and 3 have price and type 0 and show nothing,
    // whatever the count.
    const Case cases[] = {
        {0, 1, 280, 1, true, false, true, false, true},   {0, 10, 2520, 2, false, true, true, false, true},
        {1, 1, 10000, 4, true, false, true, true, false}, {1, 10, 90000, 5, false, true, true, true, false},
        {2, 1, 0, 0, false, false, false, false, false},  {3, 1, 0, 0, false, false, false, false, false},
        {2, 10, 0, 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " x" + std::to_string(c.count));
        // Parentheses ask for count equal elements, while braces would make a list of two values.
        // Each good is itself a list, so it is wrapped once more in the next line.
        VariantList types(static_cast<std::size_t>(c.count), Variant(8));
        VariantList goods(static_cast<std::size_t>(c.count), Variant(VariantList{1}));
        SummonResultLayer* page = openResult(types, goods, c.kind);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getRepeatPrice(), c.price);
        EXPECT_EQ(page->getRepeatDrawType(), c.type);
        EXPECT_EQ(visible(child(page, 10, 0)), c.single);
        EXPECT_EQ(visible(child(page, 10, 1)), c.ten);
        EXPECT_EQ(visible(page->getChildByTag(13)), c.label);
        EXPECT_EQ(visible(page->getChildByTag(11)), c.gold);
        EXPECT_EQ(visible(page->getChildByTag(12)), c.diamond);
        if (c.label) {
            EXPECT_EQ(LabelText::get(page->getChildByTag(13)), std::to_string(c.price));
        }
    }
}

TEST_F(SummonResultTest, ARepeatShortOfMoneyOpensTheAlertOrExchangeAndOtherwiseDrawsAgain) {
    PlayerManager* player = PlayerManager::getInstance();
    // One gold short of the price of 10000, so the comparison is tested right at its edge.
    player->setGold(9999);
    SummonResultLayer* gold = openResult(VariantList{8}, VariantList{VariantList{1}}, 1);
    gold->onResolveMenuItemSelector(gold, "summonPress")(nullptr);
    EXPECT_EQ(dialogClass(), "GoldExchangeDialog");
    EXPECT_TRUE(sent(MSG_SUMMON).empty());

    // One diamond short of 280. Too few diamonds open a different dialog than too little gold, and
    // again no request goes out.
    player->setDiamond(279);
    SummonResultLayer* diamond = openResult(VariantList{8}, VariantList{VariantList{1}}, 0);
    diamond->summonPress(nullptr);
    EXPECT_EQ(dialogClass(), "DiamondAlertDialog");
    EXPECT_TRUE(sent(MSG_SUMMON).empty());

    // Exactly the price is enough.
    player->setDiamond(280);
    diamond = openResult(VariantList{8}, VariantList{VariantList{1}}, 0);
    diamond->summonPress(nullptr);
    EXPECT_EQ(sent(MSG_SUMMON), std::vector<std::string>{R"({"type":1})"});
    // The reply takes effect when frames() runs. Its balances of 0 diamonds and 77 gold replace
    // the player's own.
    queueReply(MSG_SUMMON, drawReply("[8]", "[[3]]", 0, 77, "[1,2]"));
    frames();
    EXPECT_EQ(player->getPlayerDiamond(), 0);
    EXPECT_EQ(player->getPlayerGold(), 77);
    // The repeat does not read the countdowns.
    EXPECT_NE(player->getNextFreeDrawTime(), 2);
    ASSERT_NE(effect(), nullptr);
    EXPECT_EQ(effect()->getName(), "summon effect 1");
    EXPECT_EQ(effect()->getSummonType(), 0);
    // The reply has opened the effect but the goods are not credited yet. The 3 feat arrive when
    // the effect ends and the new result page is built.
    const int feat = player->getPlayerFeat();
    effect()->effectOver();
    ASSERT_NE(result(), nullptr);
    EXPECT_NE(result(), diamond);
    EXPECT_EQ(player->getPlayerFeat(), feat + 3);

    // A failed repeat credits nothing.
    player->setDiamond(1000);
    result()->summonPress(nullptr);
    // Reading the sent messages also empties their record, so 1 is the second repeat alone.
    EXPECT_EQ(sent(MSG_SUMMON).size(), 1u);
    // The reply carries goods and balances next to its error number, so the checks show that none
    // of them is applied.
    queueReply(MSG_SUMMON, R"({"errno":9,"typelist":[8],"goodslist":[[5]],"jewel":5,"gold":5})");
    frames();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(player->getPlayerGold(), 77);
    EXPECT_EQ(player->getPlayerFeat(), feat + 3);
}

TEST_F(SummonResultTest, PressAndHoldOfAnIconOpenTheDetailOfWhatWasDrawn) {
    SummonResultLayer* page = openResult(
        VariantList{3, 4, 5, 8}, VariantList{animal(1, 5), VariantList{81, 2}, VariantList{8, 3}, VariantList{4}});
    ASSERT_NE(page, nullptr);
    auto* animalCell = dynamic_cast<IconTouchItem*>(page->getIcon(0));
    ASSERT_NE(animalCell, nullptr);
    EXPECT_EQ(animalCell->getPressDelegate(), page);
    EXPECT_EQ(animalCell->getHoldDelegate(), page);
    // The icons lie directly on the page and in no scrolling container, so that delegate stays
    // empty.
    EXPECT_EQ(animalCell->getContainerDelegate(), nullptr);
    page->itemPressed(animalCell);
    EXPECT_EQ(dialogClass(), "AnimalDetailLayer");
    scene->returnFromDialog();
    page->itemHold(animalCell);
    page->itemPressed(dynamic_cast<IconTouchItem*>(page->getIcon(1)));
    page->itemHold(dynamic_cast<IconTouchItem*>(page->getIcon(2)));
    // The log tells the details apart by list id and mode. A press and a hold on the animal both
    // open list index 0 in mode 0, while the equipment is opened with mode -1.
    EXPECT_EQ(opened(), (std::vector<std::string>{"animal 0 mode 0", "animal 0 mode 0", "equipment 0 mode -1",
                                                  "material list id 0 mode 0"}));
    // The icon of the feat good is of a class without touch handling, so it cannot be handed to
    // the page at all.
    EXPECT_EQ(dynamic_cast<IconTouchItem*>(page->getIcon(3)), nullptr);
    // A page waiting for a repeat opens nothing.
    scene->returnFromDialog();
    // Unlike the sounds and the sent messages, this log is not emptied by reading and has to be
    // cleared by hand.
    opened().clear();
    page->setNetState(NET_LAYER_WAITING);
    page->itemPressed(animalCell);
    EXPECT_TRUE(opened().empty());
}

TEST_F(SummonResultTest, LeavingBuildsAFreshPageOfTheKindOrTheFullBoxPageWhenTheBoxIsFull) {
    // Both buttons must leave in the same way, so the whole sequence runs once for each.
    for (const char* selector : {"okPress", "backPress"}) {
        SCOPED_TRACE(selector);
        status({{"petlist", VariantList{animal(0, 1)}}});
        SummonResultLayer* page = openResult(VariantList{8}, VariantList{VariantList{1}}, 1);
        // The local variable hides the fixture's method of the same name, hence the explicit this.
        SummonLayerBase* before = this->page();
        page->onResolveMenuItemSelector(page, selector)(nullptr);
        ASSERT_NE(this->page(), nullptr);
        EXPECT_NE(this->page(), before);
        // Kind 1 leads back to the gold page, newly built and not the one that lay underneath.
        EXPECT_EQ(UIScene::classNameOf(*this->page()), "SummonGoldLayer");
        EXPECT_EQ(result(), nullptr);

        // 50 is the fixture's box size.
        VariantList pets;
        for (int i = 0; i < 50; ++i) pets.push_back(animal(0, i + 1));
        status({{"petlist", pets}});
        page = openResult(VariantList{8}, VariantList{VariantList{1}}, 1);
        before = this->page();
        page->onResolveMenuItemSelector(page, selector)(nullptr);
        // With a full box the summon page underneath is left as it was, and the full-box page
        // stands in the layer slot.
        EXPECT_EQ(this->page(), before);
        ASSERT_NE(scene->getChildByTag(UI_TAG_LAYER), nullptr);
        EXPECT_EQ(UIScene::classNameOf(*scene->getChildByTag(UI_TAG_LAYER)), "PlainPageLayer");
    }
}

TEST_F(SummonResultTest, WhileTheTutorialRunsTheResultPageRaisesItsTrigger) {
    // Set before the page is opened, because the trigger is raised while the page is being built.
    tutorial.setRunning(true);
    openResult(VariantList{8}, VariantList{VariantList{1}});
    EXPECT_EQ(tutorial.checks(), std::vector<TutorialTrigger>{TutorialTriggerId::kSummonResultSetUp});
}
