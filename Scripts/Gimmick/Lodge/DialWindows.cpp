/*
 * Polls the button images every frame and copies changed sprites to the windows, so the buttons
 * need no link to them.
 */
#include "Scripts/Gimmick/Lodge/DialWindows.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/Registry.h"

void DialWindows::Describe(ClassBuilder<DialWindows>& c) {
    c.Field("marks", &DialWindows::marks).Required();
    c.Field("windows", &DialWindows::windows).Required();
}
REGISTER_CLASS(DialWindows)

void DialWindows::Start() {
    Update();
}

void DialWindows::Update() {
    // With 5 marks and 4 windows, n is 4 and the fifth mark is ignored.
    const std::size_t n = std::min(marks.size(), windows.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!(windows[i]->picture == marks[i]->sprite)) windows[i]->picture = marks[i]->sprite;
    }
}
