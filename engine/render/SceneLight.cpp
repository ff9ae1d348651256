/*
 * Chooses one Light for a camera and turns it into the values the shaders take. The search stops
 * at the first hit: the camera's own object, then the closest live light in the scene index, then
 * a fixed direction that turns with the camera.
 */
#include "engine/render/SceneLight.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"
#include "platform/Camera.h"
#include "platform/Light.h"

namespace {
const Light* EnabledLight(const GameObject& o) {
    for (const auto& c : o.Components())
        if (auto* light = dynamic_cast<const Light*>(c.get()); light && light->enabled)
            return light;
    return nullptr;
}

SceneLight FromLight(const Light& light) {
    SceneLight out;
    const Transform& t = light.gameObject().transform();
    if (light.type == LightType::Point) {
        out.toLight = glm::vec4(t.Position(), 1.0f);
        out.range = light.range;
    } else {
        // It shines along its +z; the shaders want the way back to it.
        glm::vec3 along = glm::mat3_cast(t.Rotation()) * glm::vec3(0.0f, 0.0f, 1.0f);
        // An unrotated light shines along (0, 0, 1), so toLight becomes (0, 0, -1) with w 0. The
        // range keeps its default here.
        out.toLight = glm::vec4(-glm::normalize(along), 0.0f);
    }
    out.color = glm::vec3(light.color) * light.intensity;
    out.ambient = glm::vec3(light.ambient);
    return out;
}
}  // namespace

SceneLight LightFor(const Engine& engine, const Camera& camera) {
    const GameObject& eye = camera.gameObject();
    if (eye.ActiveInHierarchy())
        if (const Light* own = EnabledLight(eye)) return FromLight(*own);
    const glm::vec3 from = eye.transform().Position();
    const Light* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    engine.Index().ForEach<Light>(SceneIndex::kLight, [&](const Light& light) {
        const GameObject& o = light.gameObject();
        // An object's first enabled light stands for it.
        if (!light.enabled || EnabledLight(o) != &light || !SceneIndex::Live(o)) return;
        glm::vec3 d = o.transform().Position() - from;
        // Squared distances order the same as distances, so no root is needed. The strict
        // comparison keeps the first light visited on a tie.
        if (float d2 = glm::dot(d, d); d2 < best) {
            best = d2;
            nearest = &light;
        }
    });
    if (nearest) return FromLight(*nearest);

    SceneLight fallback;
    glm::mat3 axes = glm::mat3_cast(eye.transform().Rotation());
    // For an unrotated camera the light travels right, down and ahead, so the way back to it is
    // left, up and behind. Colour and ambient keep the struct's defaults.
    fallback.toLight = glm::vec4(-glm::normalize(axes * glm::vec3(0.35f, -0.6f, 0.7f)), 0.0f);
    return fallback;
}
