#pragma once

#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/Registry.h"

class CanvasGroup;
class GameObject;
class Text;

// The engine demo's one panel: numbered buttons add to a total, and a show routine lights a
// lamp after timed waits, then fades the curtain out.
class DemoPanel : public Behaviour {
  public:
    static const char* ClassName() { return "DemoPanel"; }
    static void Describe(ClassBuilder<DemoPanel>& c);

    Text* total = nullptr;
    CanvasGroup* curtain = nullptr;
    GameObject* lamp = nullptr;
    SoundCue pushButton;

    void Awake() override;
    void Start() override;

    // Bound to each button with its own value.
    void Press(int value);
    void StartShow();
    void StopShow();

  private:
    Routine Show();

    int sum_ = 0;
    RoutineHandle show_;
};
