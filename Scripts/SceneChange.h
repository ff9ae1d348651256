#pragma once

#include <string>

#include "platform/Behaviour.h"

template <class T>
class ClassBuilder;

// A button's scene change: fade, then load the scene named in nextSceneName. No sound.
class SceneChange : public Behaviour {
  public:
    static const char* ClassName() { return "SceneChange"; }
    static void Describe(ClassBuilder<SceneChange>& c);

    std::string nextSceneName;

    void NextScene();

  private:
    // Holds nothing of this behaviour: a scene load may end it before the fade does.
    static void SceneToMap(const std::string& name);
};
