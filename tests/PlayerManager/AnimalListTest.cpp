#include "PlayerFixture.h"

namespace {

class AnimalList : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        VariantList slots{row({{"MaterialID", 1}, {"Number", 2}}), row({{"MaterialID", 2}, {"Number", 1}}),
                          row({{"MaterialID", 3}, {"Number", 1}}), row({{"MaterialID", 4}, {"Number", 1}})};
        VariantList rareUnlock(9, slots);
        VariantList starUnlock;
        for (int star = 0; star < 4; ++star) starUnlock.push_back(VariantList{row({{"MaterialID", 6}, {"Number", 3}})});
        VariantMap fox = row({{"Name", "Fox"},
                              {"AnimalName", VariantList{"Fox", "Fuchs"}},
                              {"IsBoss", 0},
                              {"PositionID", 2},
                              {"InitStar", 1},
                              {"RareUnlockList", rareUnlock},
                              {"StarUnlockList", starUnlock},
                              {"RageSkillEnable", true},
                              {"SkillDesc", VariantList{row({{"SkillRow", 0}}), row({{"SkillRow", 1}})}},
                              {"RageSkillDesc", VariantList{row({{"SkillRow", 9}})}},
                              {"SkillNumArray", VariantList{VariantList{0, 1}, VariantList{2}}},
                              {"RageSkillNumArray", VariantList{VariantList{7, 8}}},
                              {"LeadSkill", VariantList{row({{"LeadSkillID", 4}}), row({{"LeadSkillID", 5}})}},
                              {"AnimalFuseDict", row({{"MaterialID", 8}, {"Number", 30}})}});
        VariantMap owl = row({{"Name", "Owl"}, {"IsBoss", 1}, {"PositionID", 4}});
        VariantMap bad = row({{"Name", "../Fox"}, {"IsBoss", 0}});
        writeTable("Animal_ID.plist", VariantList{fox, owl, bad});
        writeTable("FoxA.plist", row({{"AnimalType", 1}}));
        writeTable("FoxC.plist", row({{"AnimalType", 2}}));
    }

    // An owned fox with the given steps and slot counts.
    void addFox(int uniqueID, int rare, int star, std::vector<int> slots = {0, 0, 0, 0}) {
        pm().addAnimalByAnimalDesc(desc(0, uniqueID, 0, rare, star, {-1, -1, -1}, slots));
    }
    std::vector<int> uniqueIDs() {
        std::vector<int> ids;
        for (int i = 0; i < pm().getAnimalCount(); ++i) ids.push_back(pm().getAnimalUniqueIDByListID(i));
        return ids;
    }
};

TEST_F(AnimalList, InsertsAfterTheFirstEntryThatIsLastOrGreater) {
    struct Case {
        std::vector<int> existing;
        int added, listID;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{}, 7, 0, {7}},
        {{10, 20}, 30, 2, {10, 20, 30}},
        {{10, 20}, 15, 2, {10, 20, 15}},
        {{10, 20}, 5, 1, {10, 5, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        pm().removeAnimal(VariantList{0, 1, 2});
        for (int id : c.existing) addFox(id, 0, 0);
        EXPECT_EQ(pm().addAnimalByAnimalDesc(desc(0, c.added)), c.listID);
        EXPECT_EQ(uniqueIDs(), c.order);
        // Equipment follows the same rule.
        pm().getEquipmentList().clear();
        for (int id : c.existing) pm().addEquipmentByEquipID(0, id);
        EXPECT_EQ(pm().addEquipmentByEquipID(0, c.added), c.listID);
    }
}

TEST_F(AnimalList, RemovalErasesFromTheHighestListIDDown) {
    for (int id = 1; id <= 6; ++id) addFox(id * 10, 0, 0);
    pm().removeAnimal(VariantList{1, 4, 2});
    EXPECT_EQ(uniqueIDs(), (std::vector<int>{10, 40, 60}));
    // Ids outside the list are skipped; a repeated id removes one animal.
    pm().removeAnimal(VariantList{1, 1, 9, -1});
    EXPECT_EQ(uniqueIDs(), (std::vector<int>{10, 60}));
}

TEST_F(AnimalList, ADescTooShortIsRefused) {
    VariantList shortDesc = desc(0, 5);
    shortDesc.pop_back();
    EXPECT_EQ(pm().addAnimalByAnimalDesc(shortDesc), -1);
    EXPECT_EQ(pm().getAnimalCount(), 0);
}

TEST_F(AnimalList, ListIDsOutsideTheListAreReportedUnderTheFunctionName) {
    addFox(1, 3, 2);
    engine::LogCapture log;
    EXPECT_EQ(pm().getAnimalIDByListID(1), -1);
    EXPECT_EQ(pm().getAnimalRareByListID(-2), 0);
    EXPECT_EQ(pm().getAnimalNameByListID(3), "");
    EXPECT_EQ(pm().getAnimalHPByListID(1), 0);
    pm().setAnimalStarByListID(1, 4);
    EXPECT_TRUE(log.contains("function:getAnimalIDByListID"));
    EXPECT_TRUE(log.contains("function:getAnimalRareByListID"));
    EXPECT_TRUE(log.contains("function:getAnimalNameByListID"));
    EXPECT_TRUE(log.contains("function:getAnimalHPByListID"));
    EXPECT_TRUE(log.contains("function:setAnimalStarByListID"));
    EXPECT_TRUE(log.contains("PlayerManager/PlayerManager"));

    log.clear();
    EXPECT_EQ(pm().getAnimalUniqueIDByListID(-1), -1);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(pm().getAnimalSlotCountByListID(0, 4), 0);
    EXPECT_EQ(pm().getAnimalSkillLevelByListID(0, -1), 0);
    EXPECT_EQ(pm().getAnimalSkillLevelByListID(0, 0), 1);
}

TEST_F(AnimalList, SettersWriteTheirOwnKey) {
    addFox(1, 0, 0);
    pm().setAnimalStarByListID(0, 3);
    pm().setAnimalRareByListID(0, 6);
    pm().setAnimalSlotCountlByListID(0, 2, 5);
    pm().setAnimalSkillLevelByListID(0, 3, 8);
    pm().setAnimalRageSkillLevelByListID(0, 2);
    pm().addAnimalExp(40, 0);
    pm().addAnimalExp(2, 0);
    EXPECT_EQ(pm().getAnimalStarByListID(0), 3);
    EXPECT_EQ(pm().getAnimalRareByListID(0), 6);
    EXPECT_EQ(pm().getAnimalSlotCountByListID(0, 2), 5);
    EXPECT_EQ(pm().getAnimalSlotCountByListID(0, 1), 0);
    EXPECT_EQ(pm().getAnimalSkillLevelByListID(0, 3), 8);
    EXPECT_EQ(pm().getAnimalRageSkillLevelByListID(0), 2);
    EXPECT_EQ(pm().getAnimalExpByListID(0), 42);
    EXPECT_EQ(pm().getAnimalListIDByUniqueID(1), 0);
    EXPECT_EQ(pm().getAnimalListIDByUniqueID(2), -1);
}

TEST_F(AnimalList, NamesCarryTheLetterOfTheRareStep) {
    const std::pair<int, const char*> cases[] = {{-1, "Fox"}, {0, "FoxA"}, {1, "FoxB"}, {2, "FoxB"}, {3, "FoxC"},
                                                 {5, "FoxC"}, {6, "FoxD"}, {9, "FoxD"}, {10, "Fox"}};
    for (const auto& [rare, name] : cases) EXPECT_EQ(pm().getAnimalNameByAnimalID(0, rare), name) << rare;
    addFox(1, 4, 0);
    EXPECT_EQ(pm().getAnimalNameByListID(0), "FoxC");
}

TEST_F(AnimalList, TheTypeComesFromTheDescriptionTableOfThatLetter) {
    EXPECT_EQ(pm().getAnimalTypeByAnimalID(0, 0), 1);
    EXPECT_EQ(pm().getAnimalTypeByAnimalID(0, 4), 2);
    addFox(1, 3, 0);
    EXPECT_EQ(pm().getAnimalTypeByListID(0), 2);
    engine::LogCapture log;
    EXPECT_EQ(pm().getAnimalTypeByAnimalID(2, 0), 0);
    EXPECT_TRUE(log.contains("refused file name \"../FoxA.plist\""));
}

TEST_F(AnimalList, PerKindLookups) {
    EXPECT_EQ(pm().constructAnimalDescByAnimalID(0), (VariantList{0, 0, 0, 1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pm().getAnimalIDbyMaterialPiece(8), 0);
    EXPECT_EQ(pm().getAnimalIDbyMaterialPiece(0), -1);  // kinds without a piece never match
    EXPECT_EQ(pm().getAnimalFuseTotalCount(), 2);
    EXPECT_TRUE(pm().getAnimalIsBossByAnimalID(1));
    EXPECT_FALSE(pm().getAnimalIsBossByAnimalID(0));
    EXPECT_EQ(pm().getAnimalPositionIDByAnimalID(1), 4);
    EXPECT_EQ(pm().getAnimalDisplayNameByAnimalID(0, 1), "Fuchs");
    EXPECT_EQ(pm().getAnimalDisplayNameByAnimalID(0, 5), "");
    EXPECT_TRUE(pm().isAnimalRageSkillEnable(0));
    EXPECT_EQ(lookup(pm().getAnimalSkillDescByAnimalID(0, 1), "SkillRow").asInt(), 1);
    EXPECT_TRUE(pm().getAnimalSkillDescByAnimalID(0, 3).empty());
    EXPECT_EQ(lookup(pm().getAnimalRageSkillDescByAnimalID(0), "SkillRow").asInt(), 9);
    EXPECT_EQ(pm().getAnimalSkillNumArrayByAnimalID(0, 1), (VariantList{2}));
    EXPECT_TRUE(pm().getAnimalSkillNumArrayByAnimalID(0, 2).empty());
    EXPECT_EQ(pm().getAnimalRageSkillNumArrayByAnimalID(0), (VariantList{7, 8}));
    EXPECT_EQ(lookup(pm().getAnimalLeaderSkillDescByAnimalID(0, 1), "LeadSkillID").asInt(), 5);
    EXPECT_TRUE(pm().getAnimalLeaderSkillDescByAnimalID(0, 2).empty());
    EXPECT_TRUE(pm().getAnimalRageSkillNumArrayByAnimalID(1).empty());
    pm().addAnimalByAnimalDesc(desc(0, 1));
    EXPECT_EQ(lookup(pm().getAnimalSkillDescByListID(0, 1), "SkillRow").asInt(), 1);
    EXPECT_EQ(pm().getAnimalRareUnlockListByAnimalID(0, 8).size(), 4u);
    EXPECT_TRUE(pm().getAnimalRareUnlockListByAnimalID(0, 9).empty());
    EXPECT_EQ(lookup(pm().getAnimalStarUnlockDictByAnimalID(0, 3), "Number").asInt(), 3);
    EXPECT_TRUE(pm().getAnimalStarUnlockDictByAnimalID(0, 4).empty());
    // Unknown kinds read as empty rows.
    EXPECT_EQ(pm().getAnimalNameByAnimalID(50), "");
    EXPECT_EQ(pm().getAnimalNameByAnimalID(-1), "");
}

TEST_F(AnimalList, ReformableRules) {
    struct Case {
        const char* what;
        int rare, star;
        std::vector<int> slots;
        std::vector<std::pair<int, int>> held;  // material, count
        bool reformable;
    };
    const Case cases[] = {
        {"open slot with its material", 0, 0, {1, 0, 0, 0}, {{1, 1}}, true},
        {"full slot with its material", 0, 0, {2, 1, 1, 1}, {{1, 5}, {2, 5}}, false},
        {"open slot without material", 0, 0, {0, 0, 0, 0}, {{7, 9}}, false},
        {"rare 9 never through slots", 9, 0, {0, 0, 0, 0}, {{1, 9}, {2, 9}}, false},
        {"star cost held", 9, 0, {0, 0, 0, 0}, {{6, 3}}, true},
        {"star cost short", 9, 0, {0, 0, 0, 0}, {{6, 2}}, false},
        {"rare 9 and star 4", 9, 4, {0, 0, 0, 0}, {{1, 9}, {2, 9}, {6, 99}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pm().removeAnimal(VariantList{0});
        pm().getMaterialList().clear();
        for (const auto& [material, count] : c.held) pm().addMaterialByMatID(material, count);
        addFox(1, c.rare, c.star, c.slots);
        EXPECT_EQ(pm().isAnimalReformAvaliableInternalByListID(0), c.reformable);
        pm().refreshReformableAnimalArray();
        EXPECT_EQ(pm().isAnimalReformAvaliable(), c.reformable);
        EXPECT_EQ(pm().isAnimalReformAvaliableByListID(0), c.reformable);
    }
}

TEST_F(AnimalList, TheReformableListHoldsListIDsInOrder) {
    pm().addMaterialByMatID(1, 1);
    addFox(1, 9, 4);
    addFox(2, 0, 0);
    addFox(3, 9, 4);
    addFox(4, 1, 0);
    pm().refreshReformableAnimalArray();
    const bool expected[] = {false, true, false, true};
    for (int listID = 0; listID < 4; ++listID)
        EXPECT_EQ(pm().isAnimalReformAvaliableByListID(listID), expected[listID]);
}

// The status load ends by working the list out afresh for the loaded
// animals and materials; nothing of the previous load stays in it.
TEST_F(AnimalList, AStatusLoadRefreshesTheReformableList) {
    addFox(1, 0, 0);
    pm().refreshReformableAnimalArray();  // a stale list from before the load
    struct Case {
        const char* what;
        VariantList materials;
        std::vector<bool> reformable;
    };
    const Case cases[] = {
        {"the material of an open slot is held", VariantList{VariantList{1, 1}}, {false, true}},
        {"no material", VariantList{}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VariantMap reply{{"petlist", VariantList{desc(0, 5, 0, 9, 4), desc(0, 6, 0, 0, 0)}},
                         {"materiallist", c.materials}};
        pm().loadPlayerStatus(reply);
        for (int listID = 0; listID < 2; ++listID)
            EXPECT_EQ(pm().isAnimalReformAvaliableByListID(listID), c.reformable[listID]) << listID;
        EXPECT_EQ(pm().isAnimalReformAvaliable(), c.reformable[1]);
    }
}

TEST_F(AnimalList, RareStepsUnlockAtFixedLevels) {
    struct Case {
        int rare, level;
        bool open;
        int lock;
    };
    const Case cases[] = {
        {0, -1, false, 0}, {0, 0, true, 0},   {1, 18, false, 1}, {2, 18, false, 1}, {2, 19, true, 0},
        {3, 19, true, 0},  {4, 48, false, 2}, {5, 48, false, 2}, {5, 49, true, 0},  {9, 49, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rare " << c.rare << " level " << c.level);
        pm().removeAnimal(VariantList{0});
        addFox(1, c.rare, 0);
        EXPECT_EQ(pm().isAnimalRareUnlockByListID(0, c.level), c.open);
        EXPECT_EQ(pm().getAnimalRareLockIndexByListID(0, c.level), c.lock);
    }
}

}  // namespace
