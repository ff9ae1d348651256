#pragma once

#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/EventList.h"

class AudioSource;
class GameObject;
template <class T>
class ClassBuilder;

// The in-game menu's panel toggles. One tap of the menu button in six fires adInt instead of
// opening the menu, so that an interstitial advertisement can stand in front of it.
class Menu : public Behaviour {
  public:
    static const char* ClassName() { return "Menu"; }
    static void Describe(ClassBuilder<Menu>& c);

    // The roll that fires adInt, out of 0 to 5.
    static constexpr int kAdRoll = 3;

    GameObject* menuBGPanel = nullptr;
    GameObject* menuPanel = nullptr;
    GameObject* homePanel = nullptr;
    GameObject* hintPanel = nullptr;
    GameObject* settingPanel = nullptr;
    GameObject* hintMessage = nullptr;
    GameObject* HowToCanvas = nullptr;
    GameObject* HintFailedPanel = nullptr;
    SoundCue pushButton;
    AudioSource* audioSource = nullptr;
    EventList adInt;

    void Start() override;

    void OnClickMenu();
    void OnBackMenu();
    void OnClickHomeMenu();
    void OnBackHomeMenu();
    void OnClickHintMenu();
    void OnBackHintMenu();
    void OnClickSetting();
    void OnBackSetting();
    void OnBackHintMessage();
    void OnClickHowTo();
    void OnDestroyHowToPanel();
    void OnBackHintFailedMenu();

  private:
    // The button sound, then the panel shown or hidden.
    void Toggle(GameObject* panel, bool show);
};
