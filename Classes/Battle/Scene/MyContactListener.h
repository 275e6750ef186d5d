#pragma once
// Records which fixture pairs touch; nothing reacts inside Box2D's step. The
// battle world walks the records after the step and dispatches each contact
// once (floor contacts every frame).
//
// Ownership: owned by the battle world, which hands it to its Box2D world.
// Fixture and manifold pointers are Box2D's. Main thread only (the callbacks
// run inside the world step).

#include <box2d/box2d.h>

#include <vector>

class MyContactListener : public b2ContactListener {
public:
    struct ContactRecord {
        b2Fixture* fixtureA = nullptr;
        b2Fixture* fixtureB = nullptr;
        // Not read.
        b2Manifold* manifold = nullptr;
        bool handled = false;

        // Both fixtures, in order.
        bool operator==(const ContactRecord& other) const {
            return fixtureA == other.fixtureA && fixtureB == other.fixtureB;
        }
    };

    MyContactListener();

    void BeginContact(b2Contact* contact) override;
    // Removes the first equal record, keeping the order of the rest.
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    std::vector<ContactRecord>& getContacts() { return _contacts; }
    const std::vector<ContactRecord>& getContacts() const { return _contacts; }
    // The live record of that pair, or null once its contact has ended.
    ContactRecord* find(const b2Fixture* a, const b2Fixture* b);

private:
    std::vector<ContactRecord> _contacts;
};
