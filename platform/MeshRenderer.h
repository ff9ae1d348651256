#pragma once

#include <glm/vec3.hpp>

#include "platform/Assets.h"
#include "platform/Renderer.h"

template <class T>
class ClassBuilder;

// A lit box of the given size and colour, optionally with a picture on its front face (-z, the
// face towards a viewer looking along +z) or on all faces. A surface (planks, tiles, fabric...)
// covers every face in place of the colour, repeating at its own size in metres whatever the
// box's size, under the picture.
class MeshRenderer : public Renderer {
  public:
    static const char* ClassName() { return "MeshRenderer"; }
    static void Describe(ClassBuilder<MeshRenderer>& c);

    glm::vec3 size{1.0f};
    Color color{0.8f, 0.8f, 0.8f, 1.0f};
    Picture picture;
    bool pictureOnAllFaces = false;
    // Only the picture is drawn: its clear parts and the faces without it are left out, so a
    // drawing of a round thing lying in the room shows round, not on a square of the colour.
    bool pictureCutout = false;
    Surface surface;
    Color surfaceTint{1.0f, 1.0f, 1.0f, 1.0f};
    // The share of its colour it shows whatever the light: a lamp's shade, daylight in a
    // window, a lit screen. 0 to 1.
    float glow = 0.0f;
};
