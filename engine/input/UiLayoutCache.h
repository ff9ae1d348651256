#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/input/UiLayout.h"

class Camera;
struct ScreenFrame;
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;

// The UI layout of the running scene, laid out again only when something it depends on
// changed: the scene's shape (objects joining, leaving, activated, deactivated), a rectangle,
// a canvas group's alpha, which graphic an element shows, a canvas's settings, the view
// camera, the screen size, the insets or the world view's pan. Checking costs a comparison per
// element; laying out costs a walk of every canvas with its allocations.
class UiLayoutCache {
  public:
    const std::vector<UiElement>& For(const Engine& engine, glm::vec2 screenDp);
    // How many times it was laid out (for the tests of what makes it lay out again).
    std::uint64_t Layouts() const { return layouts_; }

  private:
    // What an element's place and look were worked out from.
    // A RectTransform's fields as they were laid out.
    struct Placement {
        glm::vec2 anchor{0.0f}, pivot{0.0f}, offset{0.0f}, size{0.0f};
        bool stretch = false;
        glm::vec2 compactAnchor{0.0f}, compactPivot{0.0f}, compactOffset{0.0f}, compactSize{0.0f};
        bool compact = false, compactStretch = false, stretchWidth = false;
        float compactBelow = 0.0f;
        float minAreaHeight = 0.0f, maxAreaHeight = 0.0f;
        static Placement Of(const RectTransform& r);
        bool operator==(const Placement&) const = default;
    };
    struct Inputs {
        const RectTransform* rect = nullptr;
        Placement placement;
        const CanvasGroup* group = nullptr;
        float alpha = 1.0f;
        bool blocksTaps = true;
        const Image* image = nullptr;
        const RawImage* raw = nullptr;
        const Text* text = nullptr;
        bool imageOn = false, rawOn = false, textOn = false;
    };
    struct CanvasInputs {
        const Canvas* canvas = nullptr;
        const Camera* renderCamera = nullptr;
        int sortOrder = 0;
        bool fullScreen = false;
        bool scaled = true;
        bool withWorld = false;
    };
    static float PanOf(const Engine& engine, glm::vec2 screenDp, const Camera* view);
    static glm::vec4 WorldArea(const ScreenFrame& frame, float pan);

    bool StillHolds(const Engine& engine, glm::vec2 screenDp, const Camera* view) const;
    void LayOut(const Engine& engine, glm::vec2 screenDp, const Camera* view);

    std::vector<UiElement> elements_;
    std::vector<Inputs> inputs_;
    std::vector<CanvasInputs> canvases_;
    std::uint64_t version_ = 0;
    glm::vec2 screenDp_{-1.0f}, insets_{-1.0f};
    glm::vec4 safeArea_{-1.0f};
    const Camera* view_ = nullptr;
    float pan_ = 0.0f;
    std::uint64_t layouts_ = 0;
};
