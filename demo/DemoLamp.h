#pragma once

#include "platform/Behaviour.h"
#include "platform/Registry.h"

// Starts dark (inactive); its first activation comes when the show switches it on.
class DemoLamp : public Behaviour {
  public:
    static const char* ClassName() { return "DemoLamp"; }
    static void Describe(ClassBuilder<DemoLamp>& c);

    void Awake() override;
    void Start() override;
};
