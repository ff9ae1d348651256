#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

class Canvas;
class Component;
class Engine;
class GameObject;

// One UI object as it stands on screen this frame.
struct UiElement {
    GameObject* object = nullptr;
    // x, y of the top left and width, height, in dp from the top left of the screen.
    glm::vec4 rect{0.0f};
    float scale = 1.0f;            // screen dp per reference dp: text and picture edges grow by it
    float alpha = 1.0f;            // product of the CanvasGroups above it
    bool receivesTaps = true;      // false under a CanvasGroup that lets taps through
    Component* graphic = nullptr;  // the enabled Image, RawImage or Text it draws, if any
    const Canvas* canvas = nullptr;
    // Under a canvas drawn through a camera (one with a renderCamera): such a canvas lies
    // behind the scene objects placed under it (the zoom view's item) and under every overlay.
    bool cameraSpace = false;
};

// Every active UI object under every active Canvas, in drawing order: first the canvases drawn
// through the view camera, then the overlay canvases (no renderCamera), each group by
// sortOrder (file order among equals), objects in file order, parents before children. A
// canvas whose renderCamera is not the view camera is not seen, as that camera draws nothing.
// Canvases of equal sortOrder keep the order they joined the scene in (file order, later
// additions after). The layout is kept until something it depends on changes; the list is
// good until the next call.
const std::vector<UiElement>& LayoutUi(const Engine& engine, glm::vec2 screenDp);

// Whether the object is the root of a canvas drawn through a camera; the scene objects under
// such a canvas are drawn and tapped with it rather than with the rest of the world.
bool IsCameraCanvas(const GameObject& object);
