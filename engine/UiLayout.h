#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

class Component;
class Engine;
class GameObject;

// One UI object as it stands on screen this frame.
struct UiElement {
    GameObject* object = nullptr;
    // x, y of the top left and width, height, in dp from the top left of the screen.
    glm::vec4 rect{0.0f};
    float alpha = 1.0f;            // product of the CanvasGroups above it
    bool receivesTaps = true;      // false under a CanvasGroup that lets taps through
    Component* graphic = nullptr;  // the enabled Image, RawImage or Text it draws, if any
};

// Every active UI object under every active Canvas, in drawing order: canvases by sortOrder
// (file order among equals), objects in file order within each, parents before children.
std::vector<UiElement> LayoutUi(const Engine& engine, glm::vec2 screenDp);
