#pragma once

#include "platform/MeshRenderer.h"

template <class T>
class ClassBuilder;

// A lit upright cylinder that fills the renderer's size box: round across x and z, its axis
// along the object's y (a log on its side is one turned 90 degrees). Its picture wraps the
// half of the side that faces -z; with pictureOnAllFaces, the back half and the ends too.
class CylinderRenderer : public MeshRenderer {
  public:
    static const char* ClassName() { return "CylinderRenderer"; }
    static void Describe(ClassBuilder<CylinderRenderer>& c);

    int segments = 24;  // flat sides around; more reads rounder close up
};
