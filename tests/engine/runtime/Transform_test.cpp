#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/GameObject.h"
#include "support/EngineFixture.h"

namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

struct PivotCase {
    const char* name;
    glm::vec3 axis;
    float degrees;
    glm::vec3 start;
    glm::vec3 expected;
    glm::vec3 forward;  // where the object's own +z points afterwards
};

TEST(TransformRotateAround, FollowsTheLeftHandedConvention) {
    const PivotCase cases[] = {
        {"up carries +z towards +x", {0, 1, 0}, 90, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}},
        {"negative up carries +z towards -x", {0, 1, 0}, -90, {0, 0, 1}, {-1, 0, 0}, {-1, 0, 0}},
        {"right carries +z towards -y", {1, 0, 0}, 90, {0, 0, 1}, {0, -1, 0}, {0, -1, 0}},
        {"right carries +y towards +z", {1, 0, 0}, 90, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}},
        {"forward carries +x towards +y", {0, 0, 1}, 90, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"a long axis turns as its unit axis", {0, 4, 0}, 90, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}},
        {"zero turn changes nothing", {0, 1, 0}, 0, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        GameObject o("o");
        const glm::vec3 pivot(2, 3, 4);
        o.transform().SetLocalPosition(pivot + c.start);
        o.transform().RotateAround(pivot, c.axis, c.degrees);
        EXPECT_TRUE(Near(o.transform().Position(), pivot + c.expected)) << c.name;
        // The object's own facing turns with it.
        EXPECT_TRUE(Near(o.transform().Forward(), c.forward)) << c.name;
    }
}

// Taken out from under its parent, an object becomes a root of the running scene, where the
// player saw it (or at its local values taken as world ones).
TEST(TransformParent, NoParentMakesARootOfTheScene) {
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "keeping the world placement" : "keeping the local values");
        EngineFixture f;
        f.Load(R"({"objects": [{"name": "Shelf", "position": [1, 2, 3],
            "children": [{"name": "Cup", "position": [0, 1, 0]}]}]})");
        GameObject& cup = f.Object("/Shelf/Cup");
        cup.transform().SetParent(nullptr, keepWorld);
        EXPECT_EQ(cup.Parent(), nullptr);
        EXPECT_EQ(f.engine().FindObject("/Cup"), &cup);
        EXPECT_EQ(f.engine().FindObject("/Shelf/Cup"), nullptr);
        EXPECT_TRUE(
            Near(cup.transform().Position(), keepWorld ? glm::vec3(1, 3, 3) : glm::vec3(0, 1, 0)));
    }
}

}  // namespace

namespace {

TEST(TransformRotate, EulerIncrementsTurnInTheLocalFrame) {
    struct Case {
        const char* name;
        glm::vec3 start;  // initial local Euler angles
        glm::vec3 step;
        glm::vec3 forward;  // where the object's +z points afterwards
    };
    const Case cases[] = {
        {"yaw from rest", {0, 0, 0}, {0, 90, 0}, {1, 0, 0}},
        {"pitch from rest", {0, 0, 0}, {90, 0, 0}, {0, -1, 0}},
        // Already yawed right: a local pitch tips the new forward (+x) down, not world +z.
        {"pitch after yaw is local", {0, 90, 0}, {90, 0, 0}, {0, -1, 0}},
        {"yaw after pitch is about the local up", {-90, 0, 0}, {0, 90, 0}, {1, 0, 0}},
        {"two halves make a whole", {0, 45, 0}, {0, 45, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        GameObject o("o");
        o.transform().SetLocalEulerAngles(c.start);
        o.transform().Rotate(c.step);
        EXPECT_TRUE(Near(o.transform().Forward(), c.forward)) << c.name;
    }
}

TEST(TransformEuler, TurnsAboutZThenXThenY) {
    // Worked by hand with a quarter turn per named axis: z first, then x, then y.
    struct Case {
        const char* name;
        glm::vec3 euler;
        glm::vec3 right, up, forward;  // where +x, +y and +z end
    };
    const Case cases[] = {
        // x tips +z down to -y and +y to +z; y then carries +z to +x and +x to -z.
        {"x then y", {90, 90, 0}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
        // z carries +x to +y and +y to -x; y then carries -x to +z and +z to +x.
        {"z then y", {0, 90, 90}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        // z carries +x to +y, which x then tips to +z; +z tips to -y.
        {"z then x", {90, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
        {"z then x then y", {90, 90, 90}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        GameObject o("o");
        o.transform().SetLocalEulerAngles(c.euler);
        const glm::quat q = o.transform().Rotation();
        EXPECT_TRUE(Near(q * glm::vec3(1, 0, 0), c.right)) << c.name;
        EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), c.up)) << c.name;
        EXPECT_TRUE(Near(o.transform().Forward(), c.forward)) << c.name;
    }
}

TEST(TransformParent, KeepingTemplateValuesMakesThemLocal) {
    GameObject parent("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});

    auto child = std::make_unique<GameObject>("child");
    child->transform().SetLocalPosition({0, 0, 1});
    GameObject* c = parent.AddChild(std::move(child));
    // Local (0,0,1) under a parent scaled 2 and turned right: two units along +x from it.
    EXPECT_TRUE(Near(c->transform().Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(c->transform().Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(c->transform().localPosition(), {0, 0, 1}));
}

TEST(TransformParent, KeepingTheWorldPlacementRecomputesLocalValues) {
    GameObject a("a"), b("b");
    a.transform().SetLocalPosition({1, 2, 3});
    b.transform().SetLocalPosition({5, 0, 0});
    b.transform().SetLocalEulerAngles({0, 90, 0});
    auto moving = std::make_unique<GameObject>("m");
    moving->transform().SetLocalPosition({0, 0, 2});
    GameObject* m = a.AddChild(std::move(moving));
    const glm::vec3 world = m->transform().Position();
    const glm::vec3 forward = m->transform().Forward();

    m->transform().SetParent(&b.transform(), /*keepWorld=*/true);
    EXPECT_TRUE(Near(m->transform().Position(), world));
    EXPECT_TRUE(Near(m->transform().Forward(), forward));
    // b is turned right, so the world's +z is b's local -x.
    EXPECT_TRUE(Near(m->transform().Forward(), {0, 0, 1}));
    EXPECT_TRUE(Near(m->transform().localRotation() * glm::vec3(0, 0, 1), {-1, 0, 0}));
    EXPECT_EQ(m->Parent(), &b);
}

// The world matrix is kept between reads; every change above an object, or of its parent, must
// show in the next read as the product of the local matrices down the chain.
TEST(TransformWorld, FollowsEveryChangeAboveIt) {
    struct Chain {
        GameObject top{"top"}, other{"other"};
        GameObject* middle;
        GameObject* leaf;
        Chain() {
            top.transform().SetLocalPosition({1, 2, 3});
            other.transform().SetLocalPosition({-4, 0, 1});
            other.transform().SetLocalEulerAngles({0, 45, 0});
            middle = top.AddChild(std::make_unique<GameObject>("middle"));
            middle->transform().SetLocalPosition({0, 1, 0});
            leaf = middle->AddChild(std::make_unique<GameObject>("leaf"));
            leaf->transform().SetLocalPosition({0, 0, 2});
        }
    };
    struct Case {
        const char* name;
        void (*change)(Chain&);
    };
    const Case cases[] = {
        {"the top moved",
         [](Chain& c) {
             c.top.transform().SetLocalPosition({5, 0, 0});
         }},
        {"the top turned",
         [](Chain& c) {
             c.top.transform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"the top scaled",
         [](Chain& c) {
             c.top.transform().SetLocalScale({2, 3, 4});
         }},
        {"the middle placed in the world",
         [](Chain& c) {
             c.middle->transform().SetPosition({7, 7, 7});
         }},
        {"the middle turned in the world",
         [](Chain& c) {
             c.middle->transform().SetRotation(Transform::Euler({10, 20, 30}));
         }},
        {"the middle turned about a pivot",
         [](Chain& c) {
             c.middle->transform().RotateAround({0, 0, 0}, {0, 1, 0}, 90);
         }},
        {"the middle turned in its own frame",
         [](Chain& c) {
             c.middle->transform().Rotate({0, 0, 45});
         }},
        {"the top moved twice between reads",
         [](Chain& c) {
             c.top.transform().SetLocalPosition({5, 0, 0});
             c.top.transform().SetLocalPosition({0, 5, 0});
         }},
        {"the middle moved under another parent",
         [](Chain& c) { c.middle->transform().SetParent(&c.other.transform(), false); }},
        {"the middle taken out from under its parent",
         [](Chain& c) { c.other.AddChild(c.middle->DetachFromParent()); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        (void)c.leaf->transform().LocalToWorld();  // read once, so that it is kept
        k.change(c);
        glm::mat4 expected = c.leaf->transform().LocalMatrix();
        for (const GameObject* o = c.leaf->Parent(); o; o = o->Parent())
            expected = o->transform().LocalMatrix() * expected;
        const glm::mat4 world = c.leaf->transform().LocalToWorld();
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(glm::all(glm::epsilonEqual(world[i], expected[i], 1e-4f)))
                << "column " << i;
    }
}

TEST(TransformChildren, KeepTheirOrderByIndex) {
    GameObject root("root");
    for (const char* n : {"first", "second", "third"})
        root.AddChild(std::make_unique<GameObject>(n));
    ASSERT_EQ(root.transform().ChildCount(), 3);
    EXPECT_EQ(root.transform().GetChild(0)->gameObject().name, "first");
    EXPECT_EQ(root.transform().GetChild(2)->gameObject().name, "third");
    EXPECT_EQ(root.transform().GetChild(3), nullptr);
    EXPECT_EQ(root.transform().GetChild(-1), nullptr);

    root.Child(1)->DetachFromParent();
    EXPECT_EQ(root.Child(1)->name, "third");
    EXPECT_EQ(root.Child(1)->Path(), "/root/third");
}

}  // namespace
