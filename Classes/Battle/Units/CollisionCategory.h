#pragma once
// Category bits of the battle's physics world. Fighters and effects choose
// their own category and mask when they ask the world for a body.

#include <cstdint>

enum CollisionCategory : std::uint16_t {
    COLLISION_FLOOR = 0x0001,
    COLLISION_WALL = 0x0002,
    COLLISION_NORMAL_BODY = 0x0004,
    COLLISION_NORMAL_COMBAT = 0x0008,
    COLLISION_MIRROR_BODY = 0x0010,
    COLLISION_MIRROR_COMBAT = 0x0020,
    COLLISION_BULLET_TO_MIRROR = 0x0040,
    COLLISION_BULLET_TO_NORMAL = 0x0080,
    COLLISION_BULLET_TO_BOTH = 0x0100,
    COLLISION_ZONE_TO_MIRROR = 0x0200,
    COLLISION_ZONE_TO_NORMAL = 0x0400,
    COLLISION_ZONE_TO_BOTH = 0x0800,
    COLLISION_NORMAL_DETECT = 0x1000,
    COLLISION_MIRROR_DETECT = 0x2000,
};

// The groups the contact dispatch reads.
constexpr std::uint16_t kCollisionFighterBodies = COLLISION_NORMAL_BODY | COLLISION_MIRROR_BODY;
constexpr std::uint16_t kCollisionBullets =
    COLLISION_BULLET_TO_MIRROR | COLLISION_BULLET_TO_NORMAL | COLLISION_BULLET_TO_BOTH;
constexpr std::uint16_t kCollisionZones = COLLISION_ZONE_TO_MIRROR | COLLISION_ZONE_TO_NORMAL | COLLISION_ZONE_TO_BOTH;
constexpr std::uint16_t kCollisionDetects = COLLISION_NORMAL_DETECT | COLLISION_MIRROR_DETECT;
