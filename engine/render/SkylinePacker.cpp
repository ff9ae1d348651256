/*
 * Keeps the lower outline of the filled area as a list of segments and tries each new rectangle
 * with its left edge at the start of each one. Padding is added on the right and bottom only. A
 * failed Place changes nothing, so a caller can use GrowTo and try again.
 */
#include "engine/render/SkylinePacker.h"

#include <algorithm>

SkylinePacker::SkylinePacker(int width, int height, int padding)
    : width_(width), height_(height), padding_(padding), skyline_{{0, 0, width}} {}

int SkylinePacker::RestingHeight(std::size_t i, int w) const {
    // The segments cover the whole width, so past this check the loop uses up w before it runs out
    // of segments.
    if (skyline_[i].x + w > width_) return -1;
    int y = 0;
    for (std::size_t j = i; w > 0; ++j) {
        y = std::max(y, skyline_[j].y);
        w -= skyline_[j].width;
    }
    return y;
}

bool SkylinePacker::Place(int w, int h, glm::ivec2& at) {
    const int pw = w + padding_, ph = h + padding_;
    if (pw > width_ || ph > height_) return false;
    std::size_t best = skyline_.size();
    int bestY = height_;
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        const int y = RestingHeight(i, pw);
        // Strictly less, so the leftmost of equal heights wins.
        if (y >= 0 && y + ph <= height_ && y < bestY) best = i, bestY = y;
    }
    if (best == skyline_.size()) return false;
    at = {skyline_[best].x, bestY};
    // The new top replaces the skyline under it; a segment it covers in part keeps the rest.
    const int right = at.x + pw;
    std::size_t end = best;
    while (end < skyline_.size() && skyline_[end].x + skyline_[end].width <= right) ++end;
    // With right at 16, a segment from 10 of width 20 becomes one from 16 of width 14.
    if (end < skyline_.size() && skyline_[end].x < right) {
        skyline_[end].width -= right - skyline_[end].x;
        skyline_[end].x = right;
    }
    skyline_.erase(skyline_.begin() + static_cast<long>(best),
                   skyline_.begin() + static_cast<long>(end));
    skyline_.insert(skyline_.begin() + static_cast<long>(best), {at.x, bestY + ph, pw});
    // Neighbours at one height are one segment, so the search stays short.
    for (std::size_t i = 1; i < skyline_.size();)
        if (skyline_[i - 1].y == skyline_[i].y) {
            // The index stays put after a merge, so the widened segment is compared with its next
            // neighbour too.
            skyline_[i - 1].width += skyline_[i].width;
            skyline_.erase(skyline_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    return true;
}

void SkylinePacker::GrowTo(int height) {
    height_ = std::max(height_, height);
}
