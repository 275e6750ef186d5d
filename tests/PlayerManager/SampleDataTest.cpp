#include "PlayerFixture.h"

namespace {

// The shipped tables must hang together: every id a row names is a row.
class SampleData : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        files().setSearchPaths({std::string(GAME_BINARY_DIR) + "/data/"});
    }
    static const VariantList& table(const char* name) { return DataManager::getInstance()->getArrayByFileName(name); }
    static bool isRow(const char* name, const Variant& id) {
        return id.isInt() && id.asInt() >= 0 && static_cast<std::size_t>(id.asInt()) < table(name).size();
    }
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
    ASSERT_FALSE(kinds.empty());
    for (std::size_t id = 0; id < kinds.size(); ++id) {
        SCOPED_TRACE(id);
        const Variant& kind = kinds[id];
        for (const char* letter : {"A", "B", "C", "D"}) {
            const std::string file = kind.at("Name").asString() + letter + ".plist";
            EXPECT_TRUE(DataManager::getInstance()->getDictionaryByFileName(file).count("AnimalType")) << file;
        }
        ASSERT_EQ(kind.at("RareUnlockList").size(), 9u);
        for (const Variant& slots : kind.at("RareUnlockList").asList()) {
            ASSERT_EQ(slots.size(), 4u);
            for (const Variant& slot : slots.asList()) EXPECT_TRUE(isRow(PlayerManager::kMaterialTable, slot.at("MaterialID")));
        }
        ASSERT_EQ(kind.at("StarUnlockList").size(), 4u);
        for (const Variant& cost : kind.at("StarUnlockList").asList())
            EXPECT_TRUE(isRow(PlayerManager::kMaterialTable, cost.at(0).at("MaterialID")));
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
        if (piece.has("EquipMaterialID")) {
            EXPECT_TRUE(isRow(PlayerManager::kMaterialTable, piece.at("EquipMaterialID")));
        }
    }
    for (const Variant& set : table(PlayerManager::kSetEquipTable)) {
        for (const Variant& id : set.at("SetEquipmentID").asList()) EXPECT_TRUE(isRow(PlayerManager::kEquipmentTable, id));
        ASSERT_EQ(set.at("SetEffectID").size(), 2u);
        for (const Variant& id : set.at("SetEffectID").asList())
            EXPECT_TRUE(isRow(PlayerManager::kEquipmentSetEffectTable, id));
    }
}

TEST_F(SampleData, ThresholdsRiseAndCoverEveryAnimalLevel) {
    expectRising(table(PlayerManager::kPlayerExpTable), "PlayerExp");
    expectRising(table(PlayerManager::kVipTable), "VipExp");
    expectRising(table(PlayerManager::kAnimalExpTable), nullptr);
    EXPECT_EQ(table(PlayerManager::kAnimalExpTable).size(), 100u);
    EXPECT_EQ(table(PlayerManager::kAnimalLevelUpTable).size(), 100u);
}

TEST_F(SampleData, EveryKindHasAttributesAtEveryStepAndLevel) {
    engine::LogCapture log;
    const int kinds = static_cast<int>(table(PlayerManager::kAnimalTable).size());
    for (int id = 0; id < kinds; ++id) {
        for (int rare = 0; rare <= 9; ++rare) {
            for (int star = 0; star <= 4; ++star) {
                for (int level : {0, 50, 99}) {
                    SCOPED_TRACE(testing::Message() << id << "/" << rare << "/" << star << "/" << level);
                    EXPECT_GT(pm().getAnimalHPByAnimalID(id, level, star, rare, -1, -1, -1, 0, 0, 0, 0), 0);
                    EXPECT_GT(pm().getAnimalAttackByAnimalID(id, level, star, rare, -1, -1, -1, 0, 0, 0, 0), 0);
                    EXPECT_GT(pm().getAnimalDefendByAnimalID(id, level, star, rare, -1, -1, -1, 0, 0, 0, 0), 0);
                    EXPECT_GT(pm().getAnimalRecoverByAnimalID(id, level, star, rare, -1, -1, -1, 0, 0, 0, 0), 0);
                    EXPECT_GT(pm().getAnimalGoldByAnimalID(id, level, rare, star), 0);
                }
            }
        }
    }
    EXPECT_FALSE(log.contains("function:getValue"));
}

}  // namespace
