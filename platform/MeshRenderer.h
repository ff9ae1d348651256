#pragma once

#include <glm/vec3.hpp>

#include "platform/Assets.h"
#include "platform/Renderer.h"

template <class T>
class ClassBuilder;

// A lit box of the given size and colour, optionally with a picture on its front face (-z, the
// face towards a viewer looking along +z) or on all faces.
class MeshRenderer : public Renderer {
  public:
    static const char* ClassName() { return "MeshRenderer"; }
    static void Describe(ClassBuilder<MeshRenderer>& c);

    glm::vec3 size{1.0f};
    Color color{0.8f, 0.8f, 0.8f, 1.0f};
    Picture picture;
    bool pictureOnAllFaces = false;
};
