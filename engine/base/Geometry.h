/*
 * Small value types for positions, sizes, rectangles, colours and 2D transforms, with public
 * fields and no shared state. Rect is built from a Vec2 and a Size, and AffineTransform maps one
 * Vec2 to another. Comparisons with == are exact on each field; Vec2::fuzzyEquals is the one with
 * a tolerance. Inputs are not checked, apart from the zero determinant in
 * AffineTransform::inverse.
 */
#pragma once
// Plain geometry and colour values in design-resolution points.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Tests each axis on its own, so the tolerance is a square, not a circle: with epsilon 1, an
    // offset of (0.9, 0.9) passes although the distance is about 1.27. A NaN coordinate gives
    // false.
    bool fuzzyEquals(const Vec2& o, float epsilon) const {
        return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
    }
};

using Point = Vec2;

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    // Edges count as inside.
    constexpr bool containsPoint(const Vec2& p) const {
        // A negative width or height puts the maximum below the minimum, and then no point is
        // inside.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Rules out the four ways of lying apart. The tests are strict, so rectangles that only
        // touch do intersect: 0 to 10 and 10 to 20 in x share the edge at 10.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

// A default value is opaque white, since alpha starts at 255 too.
struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// Row-major 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, which inverse and identity return through empty braces. The
    // field order matters, as concat and inverse fill the result by position.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The composition that applies this first and then other:
    // a.concat(b).apply(p) == b.apply(a.apply(p)). Node to world is
    // nodeToParent.concat(parentToWorld).
    AffineTransform concat(const AffineTransform& other) const {
        // Order matters: scaling by 2 and then moving by 10 takes x = 1 to 12, while moving first
        // and then scaling gives 22. The last two entries send this translation through other and
        // then add other's own.
        return {other.a * a + other.c * b,
                other.b * a + other.d * b,
                other.a * c + other.c * d,
                other.b * c + other.d * d,
                other.a * tx + other.c * ty + other.tx,
                other.b * tx + other.d * ty + other.ty};
    }
    AffineTransform inverse() const {
        float det = a * d - b * c;
        // A zero determinant, such as from a scale of 0 on one axis, has no inverse; returning the
        // identity avoids dividing by zero.
        if (det == 0) return {};
        float inv = 1.0f / det;
        // Example: a scale of 2 with tx = 10 has det 4 and inv 0.25, so a becomes 0.5 and tx
        // becomes -2 * 10 * 0.25 = -5, which maps x = 12 back to 1.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    static AffineTransform identity() { return {}; }
};

}  // namespace engine
