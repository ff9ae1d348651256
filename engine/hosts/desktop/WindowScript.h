#pragma once

#include <glm/vec2.hpp>
#include <istream>
#include <string>
#include <vector>

// Scripted input for a window run (smoke tests, demos), one command a line, "#" a comment:
//   frame N        let N frames pass
//   tap X Y        press and release the pointer at X, Y dp from the top left
//   drag DX DY     hold the pointer and move it by DX, DY dp over a few frames
//   key space      the space key goes down and up
//   capture FILE   write a PNG of the next frame drawn
// Unlike a headless script, these are real pointer events: what they hit is found by picking.
class WindowScript {
  public:
    struct Step {
        enum class Kind { Wait, Move, Press, Release, SpaceDown, SpaceUp, Capture } kind;
        glm::vec2 point{0.0f};
        std::string file;
    };

    // False with "script:LINE: message" on a bad line.
    bool Read(std::istream& in, std::string& error);
    // The steps due in the coming frame; empty when there are none (or none are left).
    std::vector<Step> NextFrame();
    bool Finished() const { return next_ >= frames_.size(); }

  private:
    std::vector<std::vector<Step>> frames_;
    std::size_t next_ = 0;
};
