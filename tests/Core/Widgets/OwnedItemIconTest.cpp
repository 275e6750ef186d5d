// Icons, cards, cells and buttons set up from the player's own animals,
// equipment and materials and from the kind tables, over small tables and a
// player manager of the test's own.

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/AnimalCard.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/EquipItemButton.h"
#include "Core/Widgets/MaterialItemButton.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "WidgetFixture.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// A growth band up to level 99 without an AddValue: the attribute stays at its initial value. One
// band is enough, since the tests reach only levels 0 to 2.
VariantMap flatBand() { return VariantMap{{"level", 99}}; }
// The same band with a fixed gain for every level inside it.
VariantMap addBand(double add) { return VariantMap{{"level", 99}, {"AddValue", add}}; }

// Kind 0 "Fox": FoxA is a range animal, FoxB and FoxC magic ones.
//   Life 1000 + 100 * rare, growing 10 * (star + 1) a level; Armor
//   300 + 10 * rare; Damage 500 + 10 * rare; recovery 40 + rare, growing 1
//   a level; all rates 1. Levels from experience 0 / 100 / 250.
// Equipment 0 "Sword_04" (rare 4, +50 life), 1 "Shield_01" (rare 1).
// Material 0 "Mat_herb" (rare 2, order 11), 1 "Mat_heart" (a heart).
class OwnedItemsTest : public WidgetTest {
protected:
    // The base set-up comes first, since the tables and frames are written through the fixture.
    // The manager is swapped in last, once all its tables exist.
    void SetUp() override {
        WidgetTest::SetUp();
        VariantList init, delta, valueInit, valueDelta;
        // Initial values are indexed by rarity. Rarity 3 gives life 1300, armor 330, damage 530
        // and recovery 43, the base numbers behind the expectations below.
        for (int rare = 0; rare < 10; ++rare) {
            init.push_back(VariantMap{{"Life", 1000.0 + 100 * rare},
                                      {"LifeRate", 1.0},
                                      {"Armor", 300.0 + 10 * rare},
                                      {"ArmorRate", 1.0},
                                      {"Damage", 500.0 + 10 * rare},
                                      {"DamageRate", 1.0}});
            valueInit.push_back(VariantMap{{"LifeRecover", 40.0 + rare}});
        }
        // Growth is indexed by star, not by rarity. Only life and recovery grow: star 1 adds 20
        // life a level, and every star adds 1 recovery.
        for (int star = 0; star < 4; ++star) {
            const VariantList flat{flatBand()};
            delta.push_back(VariantMap{{"Life", VariantList{addBand(10.0 * (star + 1))}},
                                       {"LifeRate", flat},
                                       {"Armor", flat},
                                       {"ArmorRate", flat},
                                       {"Damage", flat},
                                       {"DamageRate", flat}});
            valueDelta.push_back(VariantMap{{"LifeRecover", VariantList{addBand(1.0)}}});
        }
        // InitValue and DeltaValue each sit in a list whose position is the animal kind. Recovery
        // lives in the separate "Value" branch, so a stat set reads from both.
        writeTable(
            PlayerManager::kAttributeTable,
            VariantMap{{"NormalAttribute", VariantList{VariantMap{{"InitValue", init}, {"DeltaValue", delta}}}},
                       {"Value", VariantList{VariantMap{{"InitValue", valueInit}, {"DeltaValue", valueDelta}}}}});
        VariantList names;
        // Each rarity has its own name key, so rarity 3 of this kind is called by FOX_NAME_3.
        for (int rare = 0; rare < 10; ++rare) names.push_back(engine::formatText("FOX_NAME_%d", rare));
        writeTable(PlayerManager::kAnimalTable, VariantList{VariantMap{{"Name", "Fox"}, {"AnimalName", names}}});
        // The animal type is kept in one file per look, not in the kind table. In the tests below
        // rarity 0 resolves to FoxA and rarity 3 to FoxC, so the type changes with the rarity.
        writeTable("FoxA.plist", VariantMap{{"AnimalType", static_cast<int>(ANIMAL_TYPE_RANGE)}});
        writeTable("FoxB.plist", VariantMap{{"AnimalType", static_cast<int>(ANIMAL_TYPE_MAGIC)}});
        writeTable("FoxC.plist", VariantMap{{"AnimalType", static_cast<int>(ANIMAL_TYPE_MAGIC)}});
        writeTable(PlayerManager::kAnimalExpTable, VariantList{0, 100, 250});
        // The row position is the equipment id. The OrderID values 7 and 2 differ from it on
        // purpose in these checks, so an id mistaken for an order shows up.
        writeTable(PlayerManager::kEquipmentTable,
                   VariantList{VariantMap{{"EquipType", 0},
                                          {"OrderID", 7},
                                          {"AttackPoint", 120},
                                          {"DefencePoint", 45},
                                          {"RareLevel", 4},
                                          {"EquipmentName", "Sword_04"},
                                          {"EquipAttribute", VariantMap{{"EquipLife", 50.0}}}},
                               VariantMap{{"EquipType", 1},
                                          {"OrderID", 2},
                                          {"AttackPoint", 10},
                                          {"DefencePoint", 99},
                                          {"RareLevel", 1},
                                          {"EquipmentName", "Shield_01"}}});
        // The same holds for materials: ids 0 and 1 have orders 11 and 3, which the icon reports
        // as its type id.
        writeTable(PlayerManager::kMaterialTable,
                   VariantList{VariantMap{{"RareLevel", 2}, {"OrderID", 11}, {"Name", "Mat_herb"}},
                               VariantMap{{"RareLevel", 5}, {"OrderID", 3}, {"Name", "Mat_heart"}, {"IsHeart", true}}});
        // The text is filed under whatever language is active, so the lookup succeeds in any of
        // them.
        const std::string language = LocalizationManager::getInstance()->getLocalName();
        writeTable(LocalizationManager::kStringTableFile,
                   VariantMap{{"FOX_NAME_3", VariantMap{{language, "Ember Fox"}}}});
        for (const char* name : {"face_FoxA.png", "face_FoxC.png", "big_face_FoxC.png", "Sword_04.png", "Shield_01.png",
                                 "Mat_herb.png", "Mat_heart.png"})
            addFrame(name);

        // The widgets read the process-wide manager: a fresh one over these
        // tables (not the ones cached before they were written) stands in
        // for it during the test.
        DataManager::getInstance()->resetDefaultConfigFiles();
        // The shared pointer is remembered, not released: the earlier manager stays alive and
        // comes back in TearDown.
        _saved = PlayerManager::_instance;
        // The test holds the reference that new gives it, and TearDown lets it go.
        _mine = new PlayerManager();
        PlayerManager::_instance = _mine;
    }

    // If the set-up stopped before the swap, _mine is still null and the shared pointer was never
    // changed, so there is nothing to put back.
    void TearDown() override {
        if (_mine) {
            // The old pointer goes back before the release, so that getInstance never hands out a
            // destroyed manager.
            PlayerManager::_instance = _saved;
            _mine->release();
        }
        WidgetTest::TearDown();
    }

    // While a test runs this is the manager made in SetUp, the same one the widgets ask.
    static PlayerManager& pm() { return *PlayerManager::getInstance(); }

    // id, exp, rare, star, 3 equipment, 4 skills, rage skill, 4 slots, UniqueID.
    static VariantList desc(int exp, int rare, int star, int equip0, int uniqueID = 1) {
        // 17 entries, with -1 for an empty equipment place. The first equipment entry has two
        // readings: for an owned animal it is the unique id of an owned piece, such as 10, and for
        // a desc handed straight to an icon it is the equipment id, such as 0.
        return VariantList{0, exp, rare, star, equip0, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID};
    }

    // The tests fill this by position, so the order matters: attack and defence come before life.
    struct Stats {
        int lv, attack, def, hp, rec;
    };
    // Passing the whole set each time also catches stats that should have stayed as they were.
    static void expectStats(AnimalIconItem* icon, const Stats& s) {
        EXPECT_EQ(icon->getLv(), s.lv);
        EXPECT_EQ(icon->getAttack(), s.attack);
        EXPECT_EQ(icon->getDef(), s.def);
        EXPECT_EQ(icon->getHp(), s.hp);
        EXPECT_EQ(icon->getRec(), s.rec);
    }
    // Frame and border follow the rarity, and the star image follows the star. The type's
    // visibility is checked too, because an empty place hides it and a later set-up has to bring
    // it back.
    static void expectLooks(AnimalIconItem* icon, int rare, int star, const char* face, const char* type) {
        EXPECT_EQ(icon->getRare(), rare);
        EXPECT_EQ(icon->getStar(), star);
        EXPECT_TRUE(
            shows(icon->getChildByTag(AnimalIconItem::kFrameTag), engine::formatText("Animal_frame_%d.png", rare)));
        EXPECT_TRUE(shows(icon->getChildByTag(AnimalIconItem::kBorderTag),
                          engine::formatText("Animal_frame_border_%d.png", rare)));
        EXPECT_TRUE(
            shows(icon->getChildByTag(AnimalIconItem::kStarTag), engine::formatText("Animal_frame_star_%d.png", star)));
        EXPECT_TRUE(shows(icon->getChildByTag(AnimalIconItem::kFaceTag), face));
        EXPECT_TRUE(icon->getChildByTag(AnimalIconItem::kTypeTag)->isVisible());
        EXPECT_TRUE(shows(icon->getChildByTag(AnimalIconItem::kTypeTag), type));
    }

private:
    // Borrowed, never released here.
    PlayerManager* _saved = nullptr;
    // Owned by the test, and also the sign that the swap took place.
    PlayerManager* _mine = nullptr;
};

// One icon goes from an empty place to a dressed animal and on to a bare one, so anything left
// over from the step before would show.
TEST_F(OwnedItemsTest, AnOwnedAnimalsIconShowsItsLooksAndItsStatsWithWornEquipment) {
    // Equipment kind 0 enters the bag under unique id 10, the number by which the second animal
    // refers to it.
    pm().addEquipmentByEquipID(0, 10);
    pm().addAnimalByAnimalDesc(desc(0, 0, 0, -1, 1));
    pm().addAnimalByAnimalDesc(desc(150, 3, 1, 10, 2));  // level 1, wearing the sword
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    icon->setupWithListID(-1, false);  // an empty place hides the type first

    // List ids count owned animals in the order they were added, so 1 is the animal with rarity 3.
    icon->setupWithListID(1, true);
    EXPECT_EQ(icon->getAnimalListID(), 1);
    expectLooks(icon, 3, 1, "face_FoxC.png", "Animal_type_magic.png");
    EXPECT_EQ(icon->getAnimalType(), ANIMAL_TYPE_MAGIC);
    // Life is 1300 for rarity 3, plus 20 for one level at star 1, plus 50 from the sword. Recovery
    // is 43 + 1. The sword's own attack points are not part of the animal's 530.
    expectStats(icon, {1, 530, 330, 1320 + 50, 43 + 1});
    icon->setSortType(SORT_TYPE_HP);
    EXPECT_EQ(LabelText::get(icon->getChildByTag(AnimalIconItem::kLabelTag)), "1370");

    icon->setupWithListID(0, false);
    expectLooks(icon, 0, 0, "face_FoxA.png", "Animal_type_range.png");
    // An animal at level 0 without equipment shows the bare initial values, so the sword's 50 life
    // is gone again.
    expectStats(icon, {0, 500, 300, 1000, 40});
}

TEST_F(OwnedItemsTest, AFullDescGivesStatsWithItsEquipmentAndAShortOneKeepsTheOldStats) {
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    // 300 experience passes the 250 mark, hence level 2. Life is 1000 + 2 * 10 + 50 and recovery
    // 40 + 2.
    icon->setupWithAnimalDesc(desc(300, 0, 0, 0));  // level 2, equipment id 0
    expectLooks(icon, 0, 0, "face_FoxA.png", "Animal_type_range.png");
    expectStats(icon, {2, 500, 300, 1020 + 50, 42});

    VariantList shortDesc = desc(150, 3, 2, -1);
    // Cutting to 15 entries drops the last slot and the unique id. The desc is then too short for
    // stats but still long enough for the looks.
    shortDesc.resize(15);
    icon->setupWithAnimalDesc(shortDesc);
    expectLooks(icon, 3, 2, "face_FoxC.png", "Animal_type_magic.png");
    // Level and looks follow the new desc, while the stats remain from the one before. Taken from
    // this desc, attack would be 530 and defence 330.
    expectStats(icon, {1, 500, 300, 1070, 42});
}

TEST_F(OwnedItemsTest, AFriendsAnimalComesFromItsPetDescBeforeItsPartDesc) {
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    const VariantList full = desc(300, 0, 0, -1);
    VariantList part = desc(150, 3, 1, -1);
    // A part desc ends after id, experience, rarity and star, which is just enough for looks and
    // level.
    part.resize(4);
    // Both descs are present and disagree, so rarity 0 and life 1020 can only come from the full
    // one.
    icon->setupWithFriendProp(VariantMap{{"petdesc", full}, {"petpartdesc", part}});
    EXPECT_EQ(icon->getRare(), 0);
    EXPECT_EQ(icon->getHp(), 1020);
    // Without a full desc the part desc is used. Its 150 experience gives level 1.
    icon->setupWithFriendProp(VariantMap{{"userid", 5}, {"petpartdesc", part}});
    expectLooks(icon, 3, 1, "face_FoxC.png", "Animal_type_magic.png");
    EXPECT_EQ(icon->getLv(), 1);
    EXPECT_EQ(icon->getHp(), 1020) << "a part desc carries no stats";
}

TEST_F(OwnedItemsTest, AnAnimalKindShowsFrameFaceAndTypeOnly) {
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    // The level and attack are given values that the kind could not produce, to show that setting
    // up by kind leaves them alone.
    icon->setLv(7);
    icon->setAttack(11);
    // The arguments are kind, rarity and star. No owned animal is needed, and the player's list is
    // not asked.
    icon->setupWithAnimalID(0, 3, 2);
    expectLooks(icon, 3, 2, "face_FoxC.png", "Animal_type_magic.png");
    EXPECT_EQ(icon->getLv(), 7);
    EXPECT_EQ(icon->getAttack(), 11);
}

TEST_F(OwnedItemsTest, TheCardShowsTheLocalizedNameStarsFaceAndType) {
    auto* card = readElement<AnimalCard>("Elm_AnimalCard.uilx");
    ASSERT_NE(card, nullptr);
    // The desc has no equipment and no experience, as the card checks here concern only name,
    // looks and type.
    card->setupWithAnimalDesc(desc(0, 3, 1, -1));
    EXPECT_EQ(card->getRare(), 3);
    EXPECT_EQ(card->getStar(), 1);
    // The name takes two steps: rarity 3 picks the key FOX_NAME_3 from the kind table, and the
    // string table turns it into the text of the active language.
    EXPECT_EQ(LabelText::get(card->getChildByTag(AnimalCard::kNameTag)), "Ember Fox");
    EXPECT_TRUE(shows(card, "Animal_card_frame_2.png"));
    // Star 1 puts the border between slots 1 and 2: the last lit star and the first grey one.
    EXPECT_TRUE(shows(card->getChildByTag(AnimalCard::kFirstStarTag + 1), "Animal_card_star_normal_1.png"));
    EXPECT_TRUE(shows(card->getChildByTag(AnimalCard::kFirstStarTag + 2), "Animal_card_star_grey_2.png"));
    EXPECT_TRUE(shows(card->getChildByTag(AnimalCard::kFaceTag), "big_face_FoxC.png"));
    EXPECT_TRUE(shows(card->getChildByTag(AnimalCard::kTypeTag), "Animal_type_magic.png"));
}

TEST_F(OwnedItemsTest, EquipmentIconsReadTheirRowByIdOrThroughTheOwnedList) {
    pm().addEquipmentByEquipID(1, 5);
    pm().addEquipmentByEquipID(0, 10);
    // The list position is asked for by unique id instead of being assumed from the order of
    // adding.
    const int swordListID = pm().getEquipmentListIDByUniqueID(10);
    // A negative id would set up the null face, so the test stops here if the sword is not found.
    ASSERT_GE(swordListID, 0);
    auto* icon = readElement<EquipIconItem>("Elm_EquipIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    struct Case {
        bool byListID;
        int id;
        int order, attack, defend, rare;
        const char* face;
    } cases[] = {
        {false, 0, 7, 120, 45, 4, "Sword_04.png"},
        {false, 1, 2, 10, 99, 1, "Shield_01.png"},
        {true, swordListID, 7, 120, 45, 4, "Sword_04.png"},
    };
    // The shield stands between the two sword cases, so the sword reached through the owned list
    // cannot pass on values left over from the first case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.byListID)
            icon->setupWithListID(c.id);
        else
            icon->setupWithEquipID(c.id);
        EXPECT_EQ(icon->getOrderID(), c.order);
        EXPECT_EQ(icon->getAttack(), c.attack);
        EXPECT_EQ(icon->getDefend(), c.defend);
        EXPECT_EQ(icon->getRare(), c.rare);
        EXPECT_TRUE(
            shows(icon->getChildByTag(EquipIconItem::kFrameTag), engine::formatText("Animal_frame_%d.png", c.rare)));
        EXPECT_TRUE(shows(icon->getChildByTag(EquipIconItem::kBorderTag),
                          engine::formatText("Animal_frame_border_%d.png", c.rare)));
        EXPECT_TRUE(shows(icon->getChildByTag(EquipIconItem::kFaceTag), c.face));
    }
}

TEST_F(OwnedItemsTest, MaterialIconsShowRarityCountAndHideTheBorderOfHearts) {
    // The materials are added in reverse, so that list ids and material ids cross: list id 0 is
    // material 1 and list id 1 is material 0. Mixing the two up fails every case.
    pm().addMaterialByMatID(1, 4);
    pm().addMaterialByMatID(0, 9);
    auto* icon = readElement<StackMaterialIconItem>("Elm_StackMaterialIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    engine::Node* count = icon->getChildByTag(StackMaterialIconItem::kCountTag);
    engine::Node* border = icon->getChildByTag(StackMaterialIconItem::kBorderTag);
    // 6 differs from both owned counts, 4 and 9, so the number on display can only be the icon's
    // own stack.
    icon->setStackNum(6);
    struct Case {
        int listID;
        int materialID, rare, typeID;
        const char* face;
        bool border;
    } cases[] = {{1, 0, 2, 11, "Mat_herb.png", true}, {0, 1, 5, 3, "Mat_heart.png", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listID);
        // The count is hidden first, so that setupWithListID has to show it.
        icon->hideDisplayNum();
        icon->setupWithListID(c.listID);
        EXPECT_EQ(icon->getMaterialID(), c.materialID);
        EXPECT_EQ(icon->getRare(), c.rare);
        EXPECT_EQ(icon->getTypeID(), c.typeID);
        EXPECT_TRUE(shows(icon->getChildByTag(StackMaterialIconItem::kFrameTag),
                          engine::formatText("Animal_frame_%d.png", c.rare)));
        // A heart gets its border image like any other material; only the visibility differs.
        EXPECT_TRUE(shows(border, engine::formatText("Animal_frame_border_%d.png", c.rare)));
        EXPECT_EQ(border->isVisible(), c.border);
        EXPECT_TRUE(shows(icon->getChildByTag(StackMaterialIconItem::kFaceTag), c.face));
        EXPECT_TRUE(count->isVisible());
        EXPECT_EQ(LabelText::get(count), "6") << "the icon shows its own stack";
    }
    // The last case was a heart and left the border hidden, so the set-up has to turn it back on
    // actively.
    icon->setupWithMaterialID(0);
    EXPECT_TRUE(border->isVisible()) << "a plain material shows its border again";
}

// Cells take their list id from their tag, except for materials, where it is an argument. Setting
// a cell up by kind cuts the link to the player's list and makes its list id -1.
TEST_F(OwnedItemsTest, CellsAndButtonsSetUpTheirIconsFromTheOwnedLists) {
    pm().addAnimalByAnimalDesc(desc(0, 0, 0, -1, 1));
    pm().addAnimalByAnimalDesc(desc(150, 3, 1, -1, 2));
    pm().addEquipmentByEquipID(1, 5);
    pm().addEquipmentByEquipID(0, 10);
    pm().addMaterialByMatID(1, 4);
    pm().addMaterialByMatID(0, 9);
    auto* grid = readElement<WareHouseScroll>("Elm_WareHouseScroll.uilx");
    ASSERT_NE(grid, nullptr);
    grid->initContainer(3);

    auto* animal = readElement<WareHouseItemAnimal>("Elm_WareHouseItemAnimal.uilx");
    ASSERT_NE(animal, nullptr);
    // The tag does double duty: setupItemStatus reads it as the list id, and the grid finds the
    // cell's icon by it. It therefore has to be set before both.
    animal->setTag(1);
    grid->addItem(animal);
    animal->setupItemStatus();
    EXPECT_EQ(animal->getListID(), 1);
    // The same icon object is expected, not just an equal one, so changes made through the grid
    // reach the cell.
    ASSERT_EQ(grid->getAnimalIcon(1), animal->getIconItem());
    expectLooks(animal->getIconItem(), 3, 1, "face_FoxC.png", "Animal_type_magic.png");
    // Only the kind is given, and the icon shows it at rarity 0 and star 0, which is the FoxA
    // look.
    animal->setupItemStatusWithAnimalID(0);
    EXPECT_EQ(animal->getListID(), -1);
    expectLooks(animal->getIconItem(), 0, 0, "face_FoxA.png", "Animal_type_range.png");

    auto* equip = readElement<WareHouseItemEquip>("Elm_WareHouseItemEquip.uilx");
    ASSERT_NE(equip, nullptr);
    auto* equipGrid = readElement<WareHouseScroll>("Elm_WareHouseScroll.uilx");  // list ids as tags again
    ASSERT_NE(equipGrid, nullptr);
    // A grid of its own keeps an equipment list id from colliding with the animal cell's tag 1.
    equipGrid->initContainer(1);
    equip->setTag(pm().getEquipmentListIDByUniqueID(10));
    equipGrid->addItem(equip);
    equip->setupItemStatus();
    EXPECT_EQ(equip->getListID(), equip->getTag());
    ASSERT_EQ(equipGrid->getEquipIcon(equip->getTag()), equip->getIconItem());
    EXPECT_EQ(equip->getIconItem()->getOrderID(), 7);
    // Id 1 is the shield, whose order 2 replaces the sword's 7.
    equip->setupItemStatusWithEquipID(1);
    EXPECT_EQ(equip->getListID(), -1);
    EXPECT_EQ(equip->getIconItem()->getOrderID(), 2);

    auto* material = readElement<WareHouseItemMaterial>("Elm_WareHouseItemMaterial.uilx");
    ASSERT_NE(material, nullptr);
    // Tag 20 is no list id. It only places the cell in the grid, away from the animal cell's tag
    // 1.
    material->setTag(20);
    grid->addItem(material);
    // List id 1 is material 0, added second. The count 6 is passed in and shown as it is, although
    // the player owns 9.
    material->setupItemStatusWithListID(1, 6);
    EXPECT_EQ(material->getListID(), 1);
    ASSERT_EQ(grid->getMaterialIcon(20), material->getIconItem());
    EXPECT_EQ(material->getIconItem()->getMaterialID(), 0);
    EXPECT_EQ(material->getStackNum(), 6);
    engine::Node* count = material->getIconItem()->getChildByTag(StackMaterialIconItem::kCountTag);
    EXPECT_EQ(LabelText::get(count), "6");
    EXPECT_TRUE(count->isVisible());
    material->SetupItemStatusWithMaterialID(1);
    EXPECT_EQ(material->getListID(), -1);
    EXPECT_EQ(material->getIconItem()->getMaterialID(), 1);
    EXPECT_FALSE(count->isVisible()) << "a material kind shows no count";

    auto* materialButton = readElement<MaterialItemButton>("Elm_MaterialItemButton.uilx");
    ASSERT_NE(materialButton, nullptr);
    materialButton->setupWithMaterialID(0);
    EXPECT_EQ(materialButton->getMaterialID(), 0);
    // The cast gives null both for a missing child and for one of another class, and the assertion
    // below catches either.
    auto* buttonIcon =
        dynamic_cast<StackMaterialIconItem*>(materialButton->getChildByTag(MaterialItemButton::kIconTag));
    ASSERT_NE(buttonIcon, nullptr);
    EXPECT_EQ(buttonIcon->getTypeID(), 11);
    // The button is set up by material id, so like the cell above it has no count to show.
    EXPECT_FALSE(buttonIcon->getChildByTag(StackMaterialIconItem::kCountTag)->isVisible());

    auto* equipButton = readElement<EquipItemButton>("Elm_EquipItemButton.uilx");
    ASSERT_NE(equipButton, nullptr);
    equipButton->setupWithEquipID(1);
    auto* equipIcon = dynamic_cast<EquipIconItem*>(equipButton->getChildByTag(EquipItemButton::kIconTag));
    ASSERT_NE(equipIcon, nullptr);
    // 99 is the shield's defence; the sword's is 45.
    EXPECT_EQ(equipIcon->getDefend(), 99);
    EXPECT_TRUE(shows(equipIcon->getChildByTag(EquipIconItem::kFaceTag), "Shield_01.png"));
}

}  // namespace
