/*
 * Fills a table from full path strings to raw GameObject pointers, which the tests own, and checks
 * its finds, its misses and its refusal of a path already taken.
 */
#include "engine/scene/ObjectPathTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

TEST(ObjectPathTable, FindsEveryPathThroughGrowthAndNothingElse) {
    ObjectPathTable table;
    EXPECT_EQ(table.Find("/Anything"), nullptr);  // empty

    // Enough paths to grow the table several times; near neighbours share prefixes.
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::string> paths;
    for (int room = 0; room < 60; ++room)
        for (int i = 0; i < 20; ++i) {
            paths.push_back("/Room" + std::to_string(room) + "/Obj" + std::to_string(i));
            // Every object has the same name, so a find can tell them apart by the path given to
            // Insert alone.
            objects.push_back(std::make_unique<GameObject>("Obj"));
            ASSERT_TRUE(table.Insert(paths.back(), objects.back().get())) << paths.back();
        }
    EXPECT_EQ(table.Size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(table.Find(paths[i]), objects[i].get()) << paths[i];

    // Near misses: a prefix of stored paths, a number left out, Obj200 beside a stored Obj2, the
    // room after the last (59), a missing leading slash, a trailing slash and the empty path.
    for (const char* absent : {"/Room1", "/Room1/Obj", "/Room1/Obj200", "/Room60/Obj0",
                               "Room1/Obj1", "/Room1/Obj1/", ""})
        EXPECT_EQ(table.Find(absent), nullptr) << absent;
}

TEST(ObjectPathTable, ASecondObjectAtATakenPathIsRefusedAndTheFirstKept) {
    ObjectPathTable table;
    GameObject first("A"), second("A");
    ASSERT_TRUE(table.Insert("/A", &first));
    EXPECT_FALSE(table.Insert("/A", &second));
    EXPECT_EQ(table.Find("/A"), &first);
    EXPECT_EQ(table.Size(), 1u);
}
