#pragma once

#include <glm/vec2.hpp>
#include <iosfwd>
#include <string>

class Engine;

// Says once per scene, on the first frame it shows, which tap targets are under 48 dp as the
// view camera shows them: a finger misses those. Every host gives the same warnings.
class SmallTargetNotice {
  public:
    void Check(const Engine& engine, glm::vec2 screenDp, std::ostream& out);

  private:
    std::string checkedScene_;
};
