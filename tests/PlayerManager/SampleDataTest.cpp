/*
 * Checks the data tables under the binary directory against each other and against the manager
 * code that reads them. SetUp points the file search at that directory, and the tests then walk
 * whole tables fetched through DataManager. Ids are checked as row indexes with isRow, and
 * thresholds are checked for strict growth with expectRising. Further tests run PlayerManager's
 * attribute, friend and skill text calls on the same rows, so that data which is well formed but
 * unusable also fails.
 */
#include "PlayerFixture.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"

namespace {

// The shipped tables must hang together: every id a row names is a row.
class SampleData : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Set after the base SetUp, so these are the last search paths given before the test body
        // reads a table.
        files().setSearchPaths({std::string(GAME_BINARY_DIR) + "/data/"});
    }
    static const VariantList& table(const char* name) { return DataManager::getInstance()->getArrayByFileName(name); }
    // Ids are zero-based row indexes: with three rows, 0 to 2 pass, while 3, -1 and values that
    // are not integers fail.
    static bool isRow(const char* name, const Variant& id) {
        return id.isInt() && id.asInt() >= 0 && static_cast<std::size_t>(id.asInt()) < table(name).size();
    }
    // A null key means the rows are plain numbers instead of dictionaries. Growth must be strict,
    // so 0, 100, 100 fails at row 2. A list with fewer than two rows passes, which is why callers
    // that need rows check for emptiness themselves.
    static void expectRising(const VariantList& rows, const char* key) {
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const Variant& a = key ? rows[i - 1].at(key) : rows[i - 1];
            const Variant& b = key ? rows[i].at(key) : rows[i];
            EXPECT_LT(a.asInt(), b.asInt()) << (key ? key : "ExpList_0") << " row " << i;
        }
    }
};

TEST_F(SampleData, KindsNameExistingTablesAndMaterials) {
    const VariantList& kinds = table(PlayerManager::kAnimalTable);
    // Without this check an empty table would pass, since the loop below would never run.
    ASSERT_FALSE(kinds.empty());
    for (std::size_t id = 0; id < kinds.size(); ++id) {
        SCOPED_TRACE(id);
        const Variant& kind = kinds[id];
        for (const char* letter : {"A", "B", "C", "D"}) {
            // A kind named Fox needs FoxA.plist to FoxD.plist. Looking for the AnimalType key
            // shows that the dictionary was found and has content.
            const std::string file = kind.at("Name").asString() + letter + ".plist";
            EXPECT_TRUE(DataManager::getInstance()->getDictionaryByFileName(file).count("AnimalType")) << file;
        }
        // Nine lists fit the nine moves between the rare steps 0 to 9 that the attribute test
        // walks. In the same way, the four star costs below fit the moves between stars 0 and 4.
        ASSERT_EQ(kind.at("RareUnlockList").size(), 9u);
        for (const Variant& slots : kind.at("RareUnlockList").asList()) {
            ASSERT_EQ(slots.size(), 4u);
            for (const Variant& slot : slots.asList())
                EXPECT_TRUE(isRow(PlayerManager::kMaterialTable, slot.at("MaterialID")));
        }
        ASSERT_EQ(kind.at("StarUnlockList").size(), 4u);
        // Each cost is itself a list, and its first element names the material.
        for (const Variant& cost : kind.at("StarUnlockList").asList())
            EXPECT_TRUE(isRow(PlayerManager::kMaterialTable, cost.at(0).at("MaterialID")));
        // The fuse entry is optional, so a kind without one passes.
        if (kind.has("AnimalFuseDict")) {
            EXPECT_TRUE(isRow(PlayerManager::kMaterialTable, kind.at("AnimalFuseDict").at("MaterialID")));
        }
        for (const Variant& skill : kind.at("SkillDesc").asList())
            EXPECT_TRUE(isRow(PlayerManager::kSkillAttributeTable, skill.at("SkillRow")));
    }
}

TEST_F(SampleData, EquipmentSetsAndPiecesNameExistingRows) {
    for (const Variant& piece : table(PlayerManager::kEquipmentTable)) {
        const int type = piece.at("EquipType").asInt();
        EXPECT_TRUE(type >= 0 && type <= 2);
        // Optional as well: a piece may have no material of its own.
        if (piece.has("EquipMaterialID")) {
            EXPECT_TRUE(isRow(PlayerManager::kMaterialTable, piece.at("EquipMaterialID")));
        }
    }
    for (const Variant& set : table(PlayerManager::kSetEquipTable)) {
        for (const Variant& id : set.at("SetEquipmentID").asList())
            EXPECT_TRUE(isRow(PlayerManager::kEquipmentTable, id));
        // An ASSERT, so a set with the wrong number of effects ends the test here instead of going
        // on to the id checks.
        ASSERT_EQ(set.at("SetEffectID").size(), 2u);
        for (const Variant& id : set.at("SetEffectID").asList())
            EXPECT_TRUE(isRow(PlayerManager::kEquipmentSetEffectTable, id));
    }
}

TEST_F(SampleData, ThresholdsRiseAndCoverEveryAnimalLevel) {
    expectRising(table(PlayerManager::kPlayerExpTable), "PlayerExp");
    expectRising(table(PlayerManager::kVipTable), "VipExp");
    expectRising(table(PlayerManager::kAnimalExpTable), nullptr);
    // One row for each animal level from 0 to 99. The attribute test uses 99 as its top level,
    // which is the last index of these tables.
    EXPECT_EQ(table(PlayerManager::kAnimalExpTable).size(), 100u);
    EXPECT_EQ(table(PlayerManager::kAnimalLevelUpTable).size(), 100u);
}

TEST_F(SampleData, EveryKindHasAttributesAtEveryStepAndLevel) {
    // Opened before the loops so that it collects the log of the whole sweep, which is judged once
    // at the end.
    engine::LogCapture log;
    const int kinds = static_cast<int>(table(PlayerManager::kAnimalTable).size());
    for (int id = 0; id < kinds; ++id) {
        for (int rare = 0; rare <= 9; ++rare) {
            for (int star = 0; star <= 4; ++star) {
                // The first, a middle and the last row of the level tables. With ten rare steps
                // and five star steps this makes 150 combinations for each kind.
                for (int level : {0, 50, 99}) {
                    SCOPED_TRACE(testing::Message() << id << "/" << rare << "/" << star << "/" << level);
                    EXPECT_GT(pm().getAnimalHPByAnimalID(id, level, star, rare, -1, -1, -1, 0, 0, 0, 0), 0);
                    EXPECT_GT(pm().getAnimalAttackByAnimalID(id, level, star, rare, -1, -1, -1, 0, 0, 0, 0), 0);
                    EXPECT_GT(pm().getAnimalDefendByAnimalID(id, level, star, rare, -1, -1, -1, 0, 0, 0, 0), 0);
                    EXPECT_GT(pm().getAnimalRecoverByAnimalID(id, level, star, rare, -1, -1, -1, 0, 0, 0, 0), 0);
                    // Here rare comes before star, while the four calls above take star before
                    // rare. All are ints, so a swap would compile without a warning.
                    EXPECT_GT(pm().getAnimalGoldByAnimalID(id, level, rare, star), 0);
                }
            }
        }
    }
    // Positive results alone are not enough: no call in the sweep may have logged a line with this
    // text.
    EXPECT_FALSE(log.contains("function:getValue"));
}

TEST_F(SampleData, AchievementsHaveOneTextAndRewardPerLevel) {
    const VariantList& rows = table(AchievementManager::kAchievementTable);
    ASSERT_FALSE(rows.empty());
    const LocalizationManager* texts = LocalizationManager::getInstance();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Variant& row = rows[i];
        // The number of thresholds sets the number of levels. An achievement with three thresholds
        // needs exactly three descriptions and three bonuses.
        const VariantList& require = row.at("AchievementRequire").asList();
        ASSERT_FALSE(require.empty());
        expectRising(require, nullptr);
        EXPECT_EQ(row.at("AchievementDesArray").size(), require.size());
        EXPECT_EQ(row.at("AchievementBonusArray").size(), require.size());
        EXPECT_NE(texts->getLocalStringByKey(row.at("AchievementTitle").asString()), "");
        for (const Variant& key : row.at("AchievementDesArray").asList())
            EXPECT_NE(texts->getLocalStringByKey(key.asString()), "") << key.asString();
    }
}

TEST_F(SampleData, QuestRowsStandInIdOrderAndNameExistingCounters) {
    const VariantList& rows = table(DailyQuestManager::kQuestTable);
    ASSERT_FALSE(rows.empty());
    const LocalizationManager* texts = LocalizationManager::getInstance();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Variant& row = rows[i];
        // The id has to equal the row's position, so row 3 holds quest 3 and an id can serve
        // directly as an index.
        EXPECT_EQ(row.at("QuestID").asInt(), static_cast<int>(i));
        // QuestRequireType is checked as a counter index for battle quests only. Rows of other
        // types may hold any value there.
        if (row.at("QuestType").asInt() == DailyQuestManager::kBattleQuestType) {
            const int counter = row.at("QuestRequireType").asInt();
            EXPECT_TRUE(counter >= 0 && counter < DailyQuestManager::kBattleCounterCount) << counter;
            // A quest that waits on a counter which never moves could not be completed, so these
            // two are refused even though they are not negative.
            EXPECT_TRUE(counter != 19 && counter != 23) << "counter " << counter << " never moves";
        }
        EXPECT_NE(texts->getLocalStringByKey(row.at("QuestTitle").asString()), "");
        EXPECT_NE(texts->getLocalStringByKey(row.at("QuestDes").asString()), "");
    }
}

TEST_F(SampleData, TheTutorialFriendLendsAnOwnedKindOfAnimal) {
    const VariantMap& guide = DataManager::getInstance()->getDictionaryByFileName(PlayerManager::kTutorialFriendTable);
    EXPECT_EQ(lookup(guide, "userid").asInt(), PlayerManager::kTutorialFriendUserID);
    const VariantList& pet = lookup(guide, "petdesc").asList();
    // Asserted before pet[0] is read. The length is that of a full animal description, whose first
    // element is the kind.
    ASSERT_EQ(pet.size(), 17u);
    EXPECT_TRUE(isRow(PlayerManager::kAnimalTable, pet[0]));
    // The manager has to answer for this user id with the table itself, although no friend list
    // was set up.
    EXPECT_EQ(pm().getFriendDescByFriendUserID(PlayerManager::kTutorialFriendUserID), guide);
}

// Every skill text fills all its placeholders, and the gain view shows a
// text at every level: no skill number falls from one level to the next.
TEST_F(SampleData, SkillTextsFillTheirNumbersAtEveryLevel) {
    const VariantList& kinds = table(PlayerManager::kAnimalTable);
    for (const Variant& kind : kinds) {
        // A copy, because the rage skills are appended to it. The loaded table is shared and must
        // keep its own list.
        VariantList skills = kind.at("SkillDesc").asList();
        for (const Variant& rage : kind.at("RageSkillDesc").asList()) skills.push_back(rage);
        for (const Variant& skill : skills) {
            const int row = skill.at("SkillRow").asInt();
            const std::string key = skill.at("SkillText").asString();
            SCOPED_TRACE(key);
            EXPECT_NE(LocalizationManager::getInstance()->getLocalStringByKey(skill.at("SkillName").asString()), "");
            for (int level = 0; level <= PlayerManager::kMaxAnimalLevel - 1; ++level) {
                const std::string text = pm().getFinalAnimalSkillDescByAnimalID(row, key, level, false);
                // ASSERT ends the test at the first bad text, so one broken skill does not fail
                // again at each following level.
                ASSERT_FALSE(text.empty()) << level;
                // Placeholders open with '[', so one left in the result marks a number that was
                // not filled in.
                ASSERT_EQ(text.find('['), std::string::npos) << level << ": " << text;
                // Level 0 has no level below it to gain from, so the gain view, chosen by the last
                // argument, is checked from level 1 on.
                if (level > 0) {
                    ASSERT_NE(pm().getFinalAnimalSkillDescByAnimalID(row, key, level, true), "") << level;
                }
            }
        }
    }
}

}  // namespace
