#pragma once

#include <string>

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// An animation state machine; switching to a named state is all the game asks of it.
class Animator : public Component {
  public:
    static const char* ClassName() { return "Animator"; }
    static void Describe(ClassBuilder<Animator>& c);

    std::string state;
    void Play(const std::string& stateName) { state = stateName; }
};
