/*
 * Turns an object about a pivot and checks that its position and its facing are both carried by
 * the same rotation, with the direction of turn pinned down for each axis. Start and expected
 * points are offsets from the pivot.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/GameObject.h"

namespace {

// Compares each component within 0.0001, since a quarter turn in floats seldom lands on exact
// zeros and ones.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

struct PivotCase {
    const char* name;
    glm::vec3 axis;
    float degrees;
    glm::vec3 start;
    glm::vec3 expected;
};

TEST(TransformRotateAround, FollowsTheLeftHandedConvention) {
    const PivotCase cases[] = {
        {"up carries +z towards +x", {0, 1, 0}, 90, {0, 0, 1}, {1, 0, 0}},
        {"negative up carries +z towards -x", {0, 1, 0}, -90, {0, 0, 1}, {-1, 0, 0}},
        {"right carries +z towards -y", {1, 0, 0}, 90, {0, 0, 1}, {0, -1, 0}},
        {"right carries +y towards +z", {1, 0, 0}, 90, {0, 1, 0}, {0, 0, 1}},
        {"forward carries +x towards +y", {0, 0, 1}, 90, {1, 0, 0}, {0, 1, 0}},
        {"zero turn changes nothing", {0, 1, 0}, 0, {0, 0, 1}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        GameObject o("o");
        // Kept off the origin so that turning about the origin instead would show: the first case
        // starts at (2, 3, 5) and has to end at (3, 3, 4).
        const glm::vec3 pivot(2, 3, 4);
        o.transform().localPosition = pivot + c.start;
        o.transform().RotateAround(pivot, c.axis, c.degrees);
        EXPECT_TRUE(Near(o.transform().Position(), pivot + c.expected)) << c.name;
        // The object's own facing turns with it: its +z ends where +z was carried.
        glm::vec3 forwardExpected = glm::angleAxis(glm::radians(c.degrees), glm::normalize(c.axis)) * glm::vec3(0, 0, 1);
        EXPECT_TRUE(Near(o.transform().Forward(), forwardExpected)) << c.name;
    }
}

}  // namespace
