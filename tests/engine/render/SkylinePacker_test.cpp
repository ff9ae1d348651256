/*
 * Rectangles are placed into an atlas of fixed width, and the returned corners are checked for
 * tight use of space, for overlap, and for staying valid when the atlas grows taller.
 */
#include "engine/render/SkylinePacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
    glm::ivec2 at, size;
};

// Edges that only touch do not count as overlap, since neighbours may share a border.
bool Overlap(const Placed& a, const Placed& b) {
    return a.at.x < b.at.x + b.size.x && b.at.x < a.at.x + a.size.x && a.at.y < b.at.y + b.size.y &&
           b.at.y < a.at.y + a.size.y;
}

TEST(SkylinePacker, SmallPiecesFillTheRoomBesideATallOneInsteadOfStartingARowBelowIt) {
    SkylinePacker packer(256, 256, 0);
    std::vector<Placed> placed;
    auto place = [&](int w, int h) {
        glm::ivec2 at;
        EXPECT_TRUE(packer.Place(w, h, at)) << w << "x" << h;
        placed.push_back({at, {w, h}});
        return at;
    };
    // This leaves 128 columns beside it, eight letters a row, and four rows end at 160. A letter
    // started below the picture would end at 240 and fail.
    place(128, 200);  // a tall picture
    // Letters: four rows of eight beside it, all above the picture's bottom.
    for (int i = 0; i < 32; ++i) EXPECT_LT(place(16, 40).y + 40, 200) << "letter " << i;
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << " and " << j;
}

TEST(SkylinePacker, WhatFitsNowhereIsRefusedAndFitsOnceTheAtlasIsTaller) {
    // After the first piece 24 columns remain beside it and 12 rows below, too few for another 40
    // by 20. Growing to 64 leaves 44 rows below.
    SkylinePacker packer(64, 32);
    glm::ivec2 at, first;
    ASSERT_TRUE(packer.Place(40, 20, first));
    EXPECT_FALSE(packer.Place(80, 10, at)) << "wider than the atlas";
    EXPECT_FALSE(packer.Place(40, 20, at)) << "no room left beside or below";
    packer.GrowTo(64);
    ASSERT_TRUE(packer.Place(40, 20, at));
    EXPECT_GE(at.y, first.y + 20) << "placed below the first, which kept its place";
    EXPECT_EQ(packer.Height(), 64);
}

}  // namespace
