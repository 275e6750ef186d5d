#pragma once
// Fighter sprites over sprite sheets served from memory: every sheet the
// sprites ask for is recorded, and only the sheets a test registered hold
// frames, so a wrongly named sheet shows up as missing frames. A running
// scene hosts the sprites, so their actions step with app.step().

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Battle/Units/CharacterBase.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

class CharacterFixture : public ::testing::Test {
protected:
    // Frame counts of the sample row's animations (distinct, so a wrong
    // animation shows in its count).
    static constexpr int kIdleFrames = 6;

    void SetUp() override {
        scene = app.runScene(engine::Scene::create());
        engine::SpriteFrameCache::getInstance()->setSheetLoader([this](const std::string& sheet) {
            requestedSheets.push_back(sheet);
            auto it = sheets.find(sheet);
            return it == sheets.end() ? VariantMap() : it->second;
        });
    }

    // Frames stem_00.png to stem_(count-1).png of the given size in a sheet.
    void addFrames(const std::string& sheet, const std::string& stem, int count,
                   engine::Size size = engine::Size(40, 60)) {
        VariantMap& root = sheets[sheet];
        root["metadata"]["format"] = 2;
        for (int i = 0; i < count; ++i) {
            VariantMap entry;
            entry["frame"] =
                engine::formatText("{{0,0},{%d,%d}}", static_cast<int>(size.width), static_cast<int>(size.height));
            entry["sourceSize"] =
                engine::formatText("{%d,%d}", static_cast<int>(size.width), static_cast<int>(size.height));
            root["frames"][engine::formatText("%s_%02d.png", stem.c_str(), i)] = entry;
        }
    }

    bool wasRequested(const std::string& sheet) const {
        for (const auto& name : requestedSheets)
            if (name == sheet) return true;
        return false;
    }

    // The animations of a sample row: key, name, frames. Each gets its frames
    // for the fighter ("Bear_Body.plist") and for each (part, skin).
    struct RowAnimation {
        const char* key;
        const char* name;
        int frames;
    };
    static const std::vector<RowAnimation>& stateAnimations() {
        static const std::vector<RowAnimation> animations{
            {"IdleAnimName", "Bear_Idle", kIdleFrames},      {"WalkForwardAnimName", "Bear_WalkF", 7},
            {"WalkBackwardAnimName", "Bear_WalkB", 8},       {"BehitAnimName", "Bear_Behit", 3},
            {"DeadRiseAnimName", "Bear_DeadRise", 2},        {"DeadFallAnimName", "Bear_DeadFall", 9},
            {"DeadEndAnimName", "Bear_DeadEnd", 10},         {"SpecialIdleAnimName", "Bear_SpIdle", 11},
            {"FloatRiseAnimName", "Bear_FloatRise", 12},     {"FloatFloatAnimName", "Bear_FloatFloat", 13},
            {"FloatFallAnimName", "Bear_FloatFall", 14},     {"FloatEndAnimName", "Bear_FloatEnd", 15},
            {"FreezeAnimName", "Bear_Freeze", 16},           {"KnockbackRiseAnimName", "Bear_KnockRise", 17},
            {"KnockbackFallAnimName", "Bear_KnockFall", 18}, {"KnockbackEndAnimName", "Bear_KnockEnd", 19},
            {"MagnetAnimName", "Bear_Magnet", 20},
        };
        return animations;
    }

    // Frames for the fighter and each part of the row for one animation name.
    void addAnimationFrames(const VariantMap& row, const std::string& name, int count) {
        const std::string real = engine::lookup(row, "RealPartName").asString();
        const std::string piece = name.substr(0, name.find('_'));
        addFrames(piece + "_" + real + ".plist", name + "_" + real, count);
        const VariantList& parts = engine::lookup(row, "PartDescArray").asList();
        const VariantList& skins = engine::lookup(row, "EquipmentArray").asList();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string suffix = parts[i].asString() + "_" + (i < skins.size() ? skins[i].asString() : "");
            addFrames(piece + "_" + suffix + ".plist", name + "_" + suffix, count, engine::Size(10, 10));
        }
    }

    // A row of class `className` with every state, two spawn variants, two
    // skills and the parts Head (Helmet01) and Weapon (Sword01), with frames.
    VariantMap bearRow(const std::string& className = "Character") {
        VariantMap row;
        row["CharacterClassName"] = className;
        row["CharacterScale"] = 1.0f;
        row["RealPartName"] = "Body";
        row["PartDescArray"] = VariantList{"Head", "Weapon"};
        row["EquipmentArray"] = VariantList{"Helmet01", "Sword01"};
        for (const auto& animation : stateAnimations()) row[animation.key] = animation.name;
        row["SpawnAnimName"] = VariantList{"Bear_SpawnA", "Bear_SpawnB"};
        VariantMap skills;
        skills["Bite"] = "Bear_Bite";
        skills["Roar"] = "Bear_Roar";
        row["SkillAnimArray"] = skills;
        addRowFrames(row);
        return row;
    }

    // Frames for every animation the row names.
    void addRowFrames(const VariantMap& row) {
        for (const auto& animation : stateAnimations()) addAnimationFrames(row, animation.name, animation.frames);
        addAnimationFrames(row, "Bear_SpawnA", 4);
        addAnimationFrames(row, "Bear_SpawnB", 5);
        addAnimationFrames(row, "Bear_Bite", 21);
        addAnimationFrames(row, "Bear_Roar", 22);
    }

    // Set up, added to the scene (so its actions step) and returned.
    template <class T>
    T* makeSprite(VariantMap row, int spawnIndex = 0) {
        T* sprite = T::create();
        scene->addChild(sprite);
        sprite->setupWithProp(row, 0, false, spawnIndex);
        return sprite;
    }

    engine::HeadlessDirector app;
    engine::Scene* scene = nullptr;
    std::map<std::string, VariantMap> sheets;
    std::vector<std::string> requestedSheets;
};
