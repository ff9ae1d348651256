#pragma once

#include <functional>

#include "platform/Behaviour.h"

class CanvasGroup;
template <class T>
class ClassBuilder;

// The full-screen fade overlay every scene change goes through. The first scene that holds it
// makes the one that serves the whole run; a copy in a later scene removes itself.
class FadeIOManager : public Behaviour {
  public:
    static const char* ClassName() { return "FadeIOManager"; }
    static void Describe(ClassBuilder<FadeIOManager>& c);

    static constexpr float kFadeSeconds = 1.0f;
    // The surviving fade manager; callers reach it without checking.
    static FadeIOManager* instance;

    CanvasGroup* canvasGroup = nullptr;

    ~FadeIOManager() override;
    void Awake() override;

    // Covers the screen over one second, runs action, then uncovers at once. While one is
    // fading, another is ignored (two quick taps would load the scene twice): false then.
    bool FadeOutToIn(std::function<void()> action);
    // Covers the screen over one second and stays covered.
    void FadeOut();
    // Uncovers at once.
    void FadeIn();
    bool Fading() const { return fading_; }

  private:
    bool RefuseWhileFading(const char* what) const;
    bool fading_ = false;
};
