#include <gtest/gtest.h>

#include <vector>

#include "engine/layout/CachedCast.h"

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Interface {
    virtual ~Interface() = default;
    virtual int which() const = 0;
};
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {};
};
// Classes with the interface at different places in the object, and
// classes without it, more of them than the cast keeps.
template <int N>
struct With : Base, Padding, Interface {
    int which() const override { return N; }
};
template <int N>
struct First : Interface, Base {
    int which() const override { return N; }
};
template <int N>
struct Without : Base, Padding {};

TEST(CachedCastTest, AnswersAsDynamicCastForEveryClassAndObjectWhateverTheOrderOfAsking) {
    With<1> with1a, with1b;
    With<2> with2;
    First<3> first3a, first3b;
    First<4> first4;
    Without<5> without5;
    Without<6> without6;
    Without<7> without7;
    Without<8> without8;
    Without<9> without9;
    Without<10> without10;
    std::vector<Base*> objects{&with1a, &without5, &first3a, &with2,    &without6,  &first4, &without7,
                               &with1b, &without8, &first3b, &without9, &without10, nullptr};
    // Twice over, in both directions: every class is asked about again after
    // others pushed it out of the table and while it is still held.
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Base* object = objects[round % 2 ? objects.size() - 1 - i : i];
            Interface* expected = dynamic_cast<Interface*>(object);
            Interface* cast = engine::CachedCast<Interface>::from(object);
            EXPECT_EQ(cast, expected) << "round " << round << ", object " << i;
            if (cast && expected) EXPECT_EQ(cast->which(), expected->which());
            EXPECT_EQ(engine::CachedCast<With<1>>::from(object), dynamic_cast<With<1>*>(object));
        }
    }
}

}  // namespace
