#pragma once

#include <glm/vec3.hpp>

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// The tap target of a world object: an oriented box in the object's frame.
class BoxCollider : public Component {
  public:
    static const char* ClassName() { return "BoxCollider"; }
    static void Describe(ClassBuilder<BoxCollider>& c);

    bool enabled = true;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};
