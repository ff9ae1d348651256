#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

class AssetDatabase;

// The small-target warnings of a scene file as each of its cameras shows it (a close-up camera
// sees targets the main one never does), each ending "as CAMERA shows it". None for a file
// that is not a scene.
std::vector<std::string> SmallTargetsPerCamera(AssetDatabase& assets, const std::string& path,
                                               glm::vec2 screenDp);
