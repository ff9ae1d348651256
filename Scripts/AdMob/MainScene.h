#pragma once

#include <memory>

#include "platform/AdFormats.h"
#include "platform/AppStateNotifier.h"
#include "platform/Behaviour.h"

template <class T>
class ClassBuilder;

// Starts the advertising SDK and shows the app-open advertisement each time the app returns
// to the foreground. Its subscription ends with it, so no callback reaches a scene that is
// gone.
class MainScene : public Behaviour {
  public:
    static const char* ClassName() { return "MainScene"; }
    static void Describe(ClassBuilder<MainScene>& c);

    void Start() override;
    void OnAppStateChanged(AppState state);

  private:
    void HandleInitializationComplete();

    AppStateNotifier::Subscription appState_;
    // Lets the SDK's completion tell whether this behaviour still lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
