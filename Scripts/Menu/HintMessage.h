#pragma once

#include "Scripts/Menu/Hint.h"
#include "platform/Behaviour.h"

template <class T>
class ClassBuilder;

// Tags a hint message object with the step it explains. Only its place in Hint.hints decides
// when it is shown; the text is the object's own label.
class HintMessage : public Behaviour {
  public:
    static const char* ClassName() { return "HintMessage"; }
    static void Describe(ClassBuilder<HintMessage>& c);

    Hint::HintFlag type{};
};
