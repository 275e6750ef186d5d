/*
 * Keeps a list of the fixture pairs now touching, added and erased by Box2D's callbacks during a
 * world step.
 */
#include "Battle/Scene/MyContactListener.h"

#include <algorithm>

namespace {

// Room for a crowded battle, so steady frames do not grow the vector.
constexpr std::size_t kReservedContacts = 128;

}  // namespace

MyContactListener::MyContactListener() { _contacts.reserve(kReservedContacts); }

void MyContactListener::BeginContact(b2Contact* contact) {
    ContactRecord record;
    record.fixtureA = contact->GetFixtureA();
    record.fixtureB = contact->GetFixtureB();
    // This points into the contact itself, so it must not be used after EndContact has removed the
    // record.
    record.manifold = contact->GetManifold();
    _contacts.push_back(record);
}

void MyContactListener::EndContact(b2Contact* contact) {
    ContactRecord key;
    key.fixtureA = contact->GetFixtureA();
    key.fixtureB = contact->GetFixtureB();
    auto it = std::find(_contacts.begin(), _contacts.end(), key);
    if (it != _contacts.end()) _contacts.erase(it);
}

void MyContactListener::PreSolve(b2Contact*, const b2Manifold*) {}

void MyContactListener::PostSolve(b2Contact*, const b2ContactImpulse*) {}

// The order matters: a record of (a, b) is not found as (b, a). The returned pointer is good only
// until the list next changes.
MyContactListener::ContactRecord* MyContactListener::find(const b2Fixture* a, const b2Fixture* b) {
    for (ContactRecord& record : _contacts) {
        if (record.fixtureA == a && record.fixtureB == b) return &record;
    }
    return nullptr;
}
