#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"

template <class T>
class ClassBuilder;

// A game behaviour. The engine calls Awake once when the object is built (every Awake of a
// scene runs before any Start), Start when the object is first active in the hierarchy, and
// Update every frame while it is active and enabled.
class Behaviour : public Component {
  public:
    static const char* ClassName() { return "Behaviour"; }
    static void Describe(ClassBuilder<Behaviour>& c);

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}

    // Starts a routine registered for this class under that name.
    RoutineHandle StartRoutine(std::string_view name);
    void StopRoutine(const RoutineHandle& handle);

    bool enabled = true;
    bool started = false;
};
