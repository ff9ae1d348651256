#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

class GameObject;

// A frame drawn with every shape and UI element in one flat colour, no light, picture or
// pattern: that of the nearest object above it (or itself) that has an id, else the
// scenery's. Read back, each pixel tells which object the player sees there.
struct IdPass {
    static constexpr std::uint32_t kNothing = 0;  // the background: nothing is drawn
    static constexpr std::uint32_t kScenery = 1;  // drawn, and part of no object with an id

    std::unordered_map<const GameObject*, std::uint32_t> ids;  // from 2 up
    std::vector<const GameObject*> objects;                    // by id - 2

    // Gives each object its own id, in the order given.
    explicit IdPass(std::vector<const GameObject*> given) : objects(std::move(given)) {
        for (std::size_t i = 0; i < objects.size(); ++i)
            ids.emplace(objects[i], static_cast<std::uint32_t>(i) + kScenery + 1);
    }
    static glm::vec3 Colour(std::uint32_t id) {
        return glm::vec3(static_cast<float>(id & 0xff), static_cast<float>((id >> 8) & 0xff),
                         static_cast<float>((id >> 16) & 0xff)) /
               255.0f;
    }
    static std::uint32_t IdOf(const std::uint8_t* rgba) {
        return rgba[0] | (static_cast<std::uint32_t>(rgba[1]) << 8) |
               (static_cast<std::uint32_t>(rgba[2]) << 16);
    }
    // The object of an id read back; null for nothing, the scenery or a colour no id has (an
    // edge blended by the driver).
    const GameObject* ObjectOf(std::uint32_t id) const {
        return id > kScenery && id - kScenery - 1 < objects.size() ? objects[id - kScenery - 1]
                                                                   : nullptr;
    }
};
