#include "engine/runtime/SceneHeap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "support/EngineFixture.h"

namespace {

// Rooms of boxes with a label each: a few megabytes of scene once read and built.
std::string Rooms(int rooms) {
    std::string s = R"({"objects": [)";
    for (int r = 0; r < rooms; ++r) {
        s += (r ? "," : "") + std::string(R"({"name": "Room)") + std::to_string(r) +
             R"(", "children": [)";
        for (int i = 0; i < 20; ++i)
            s +=
                (i ? "," : "") + std::string(R"({"name": "Box)") + std::to_string(i) +
                R"(", "position": [1, 2, 3], "components": [{"class": "MeshRenderer", "size": [1, 1, 1]}, {"class": "BoxCollider"}, {"class": "Text", "text": "label"}]})";
        s += "]}";
    }
    return s + "]}";
}

long PagesFaultedIn() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

}  // namespace

TEST(SceneHeap, ASceneBuiltAgainAfterARestartReusesThePagesTheFirstFreed) {
    const std::string lodge = Rooms(200);
    long first = 0, again = 0;
    {
        EngineFixture before;
        if (!SceneHeap::Kept()) GTEST_SKIP() << "this heap is not glibc's own";
        const long start = PagesFaultedIn();
        before.Load(lodge);
        first = PagesFaultedIn() - start;
    }  // the game restarts: that engine and its scene are freed
    EngineFixture after;
    const long start = PagesFaultedIn();
    after.Load(lodge);
    again = PagesFaultedIn() - start;

    // The first build takes its pages from the system; the second finds most of them in the
    // heap. The file's text and the loader's longest lists are blocks large enough to be
    // mapped of their own, which go back to the system when freed, so those come afresh.
    ASSERT_GT(first, 500) << "the scene is too small to tell";
    EXPECT_LT(again, first / 2) << "first " << first << " pages, again " << again;
}
