#include "engine/render/ShelfPacker.h"

#include <algorithm>

bool ShelfPacker::Place(int w, int h, glm::ivec2& at) {
    int pw = w + padding_, ph = h + padding_;
    if (pw > width_ || ph > height_) return false;
    if (x_ + pw > width_) {
        y_ += rowHeight_;
        x_ = 0;
        rowHeight_ = 0;
    }
    if (y_ + ph > height_) return false;
    at = {x_, y_};
    x_ += pw;
    rowHeight_ = std::max(rowHeight_, ph);
    return true;
}
