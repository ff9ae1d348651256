/*
 * Answers two UI questions through the scene index: whether an object's canvas has a render
 * camera, and the current layout, taken from the index's cache.
 */
#include "engine/input/UiLayout.h"

#include "engine/input/UiLayoutCache.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"
#include "platform/Canvas.h"

bool IsCameraCanvas(const GameObject& object) {
    const Canvas* c = SceneIndex::Find<Canvas>(object, SceneIndex::kCanvas);
    return c && c->renderCamera;
}

const std::vector<UiElement>& LayoutUi(const Engine& engine, glm::vec2 screenDp) {
    return engine.Index().Layout().For(engine, screenDp);
}
