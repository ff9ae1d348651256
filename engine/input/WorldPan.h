#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Camera;
class Engine;
struct InputState;
struct ScreenFrame;

// The world view moved up or down by the player. The world is drawn at the frame's scale so
// that its targets keep their size against the UI; a game area shorter than the reference's
// 844 dp at that scale shows a window of the reference's view, and a drag on the world moves
// the window, as far as the reference's view reaches and no further. Each view starts
// centred: a turn of the ring or another close-up shows its own middle first.
class WorldPan {
  public:
    // How far the window moves from the middle either way, in dp (0 where the view fits).
    static float Reach(const ScreenFrame& frame);

    // The view's offset for this camera as it stands, in dp, positive downwards (the world
    // moved down, showing more of what is above): 0 for a camera or viewpoint not panned.
    float OffsetFor(const Camera& camera, const ScreenFrame& frame) const;
    // Moves the window with the finger by dyDp (down positive), within its reach.
    void MoveBy(const Camera& camera, const ScreenFrame& frame, float dyDp);
    void Set(const Camera& camera, const ScreenFrame& frame, float offsetDp);
    void Reset() { *this = WorldPan(); }

    // A drag of the frame's input moves the view when its hold began on the world (not on the
    // UI, nor on the zoom view's item); so does the mouse wheel turned over the world.
    void Follow(Engine& engine, const InputState& input, glm::vec2 screenDp);

  private:
    bool Panned(const Camera& camera) const;

    const Camera* camera_ = nullptr;
    glm::vec3 eye_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float offset_ = 0.0f;
    std::uint32_t hold_ = 0;  // the hold last looked at, and whether it began on the world
    bool holdOnWorld_ = false;
};
