#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// The tap target of a world object: an oriented box in the object's frame. Its centre and size
// are the scene file's: taps read them into their bounds when the collider joins the scene and
// when its object moves.
class BoxCollider : public Component {
  public:
    // What fills the box, known without asking the object's class.
    enum class Shape : std::uint8_t { Box, Cylinder, Wedge };

    BoxCollider() = default;
    static const char* ClassName() { return "BoxCollider"; }
    static void Describe(ClassBuilder<BoxCollider>& c);

    bool enabled = true;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    Shape shape() const { return shape_; }

  protected:
    explicit BoxCollider(Shape shape) : shape_(shape) {}

  private:
    Shape shape_ = Shape::Box;
};
