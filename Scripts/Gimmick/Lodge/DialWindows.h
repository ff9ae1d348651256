#pragma once

#include <vector>

#include "platform/Behaviour.h"

class Image;
class MeshRenderer;
template <class T>
class ClassBuilder;

// The windows on a symbol lock's face in the room: each shows the mark its button in the
// lock's close-up shows, so that the lock reads as the player set it from every camera.
class DialWindows : public Behaviour {
  public:
    static const char* ClassName() { return "DialWindows"; }
    static void Describe(ClassBuilder<DialWindows>& c);

    std::vector<Image*> marks;           // the buttons' mark images, by position
    std::vector<MeshRenderer*> windows;  // the windows, by the same positions

    void Start() override;
    void Update() override;
};
