#pragma once
// Fighter sprites with bodies in a battle layer's physics world, built the
// way the battle world builds them: the layer given, the sprite placed at
// its spawn point, then set up with host 0 (normal side) or host 2 (mirror
// side) and spawn index 0. The collision shapes come from a table the test
// fills instead of the collision map.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/CharacterFixture.h"
#include "Battle/Units/CharacterWarrior.h"

// A fighter record that keeps what the contact dispatch reports to it.
class RecordingBrain : public Brain {
public:
    static RecordingBrain* create() { return engine::createAndInit<RecordingBrain>(); }
    void setOnGround() override {
        Brain::setOnGround();
        ++groundReports;
    }
    void detectTarget(b2Fixture* other) override { detected.push_back(other->GetFilterData().categoryBits); }
    int groundReports = 0;
    std::vector<uint16> detected;
};

class ShapeTableLayer : public GameLayer {
public:
    static ShapeTableLayer* create() { return engine::createAndInit<ShapeTableLayer>(); }
    using GameLayer::registerBrain;
    // A fighter record for the sprite, registered as the side set-ups do.
    RecordingBrain* linkBrain(Character* character) {
        RecordingBrain* brain = RecordingBrain::create();
        brain->setCharacter(character);
        character->setBrain(brain);
        registerBrain(brain);
        return brain;
    }
    const engine::VariantMap& getCollisionDesc(const std::string& name) override {
        auto it = shapes.find(name);
        return it == shapes.end() ? engine::Variant::null().asMap() : it->second;
    }
    std::map<std::string, engine::VariantMap> shapes;
};

class CharacterBodyFixture : public CharacterFixture {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        CharacterFixture::SetUp();
        layer = ShapeTableLayer::create();
        scene->addChild(layer);
        layer->initPhysics();
        ASSERT_NE(layer->getWorld(), nullptr);
    }

    // A shape as the collision map gives it (sizes as texts), on both sides.
    void addShape(const std::string& name, const std::string& type, int width, int height = 0,
                  const std::string& points = std::string()) {
        for (const char* side : {"_L", "_R"}) {
            VariantMap shape;
            shape["name"] = name + side;
            shape["type"] = type;
            shape["width"] = std::to_string(width);
            if (height) shape["height"] = std::to_string(height);
            if (!points.empty()) shape[type == "Collision_Polygon" ? "polygonPoints" : "polylinePoints"] = points;
            layer->shapes[name + side] = shape;
        }
    }

    // The sample row with a 40 x 60 body box and a 30 x 50 combat box; body
    // offsets (10, 20), combat offsets (4, 8).
    VariantMap bodyRow(const std::string& className = "Character") {
        VariantMap row = bearRow(className);
        row["BodyCollisionName"] = "Bear_Body";
        row["BodyOffsetForward"] = 10.0f;
        row["BodyOffsetUp"] = 20.0f;
        row["CombatCollisionName"] = "Bear_Combat";
        row["CombatOffsetForward"] = 4.0f;
        row["CombatOffsetUp"] = 8.0f;
        addShape("Bear_Body", "Collision_Rect", 40, 60);
        addShape("Bear_Combat", "Collision_Rect", 30, 50);
        return row;
    }

    // The warrior row: a detect circle of diameter 20, 40 forward and 5 up.
    VariantMap warriorRow(const std::string& className = "CharacterWarrior") {
        VariantMap row = bodyRow(className);
        row["DetectCollisionName"] = "Bear_Detect";
        row["DetectOffsetForward"] = 40.0f;
        row["DetectOffsetUp"] = 5.0f;
        addShape("Bear_Detect", "Collision_Ellipse", 20);
        return row;
    }

    template <class T = Character>
    T* makeFighter(VariantMap row, engine::Vec2 spawnPoint, bool isMirror) {
        T* fighter = T::create();
        fighter->setGameLayer(layer);
        fighter->setPosition(spawnPoint);
        fighter->setupWithProp(row, isMirror ? 2 : 0, isMirror, 0);
        layer->addChild(fighter);
        return fighter;
    }

    void stepWorld(int steps = 1) {
        for (int i = 0; i < steps; ++i) layer->getWorld()->Step(kStep, 8, 1);
    }

    // Whether the body touches any fixture with one of the category bits.
    static bool touches(b2Body* body, uint16 categories) {
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            if (!edge->contact->IsTouching()) continue;
            const b2Fixture* mine = edge->contact->GetFixtureA()->GetBody() == body ? edge->contact->GetFixtureA()
                                                                                    : edge->contact->GetFixtureB();
            const b2Fixture* other =
                mine == edge->contact->GetFixtureA() ? edge->contact->GetFixtureB() : edge->contact->GetFixtureA();
            if (other->GetFilterData().categoryBits & categories) return true;
        }
        return false;
    }

    static b2Vec2 metres(float x, float y) { return b2Vec2(x / 32.0f, y / 32.0f); }

    ShapeTableLayer* layer = nullptr;
};
