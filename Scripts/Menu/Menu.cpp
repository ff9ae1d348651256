/*
 * Shows and hides the menu's panels in answer to button taps. Start fetches the audio source the
 * handlers play through, so it has to run before the first tap. OnClickMenu rolls a number first;
 * the other handlers go straight to Toggle. Each panel is switched on its own, so closing one
 * leaves the active flags of the others as they were.
 */
#include "Scripts/Menu/Menu.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"

void Menu::Describe(ClassBuilder<Menu>& c) {
    // The handlers use these panel pointers without a null check, so the scene has to fill them.
    c.Field("menuBGPanel", &Menu::menuBGPanel).Required();
    c.Field("menuPanel", &Menu::menuPanel).Required();
    c.Field("homePanel", &Menu::homePanel).Required();
    c.Field("hintPanel", &Menu::hintPanel).Required();
    c.Field("settingPanel", &Menu::settingPanel).Required();
    c.Field("hintMessage", &Menu::hintMessage).Required();
    c.Field("HowToCanvas", &Menu::HowToCanvas).Required();
    c.Field("HintFailedPanel", &Menu::HintFailedPanel).Required();
    c.Field("pushButton", &Menu::pushButton);
    c.Field("adInt", &Menu::adInt);
    c.Operation("OnClickMenu", &Menu::OnClickMenu);
    c.Operation("OnBackMenu", &Menu::OnBackMenu);
    c.Operation("OnClickHomeMenu", &Menu::OnClickHomeMenu);
    c.Operation("OnBackHomeMenu", &Menu::OnBackHomeMenu);
    c.Operation("OnClickHintMenu", &Menu::OnClickHintMenu);
    c.Operation("OnBackHintMenu", &Menu::OnBackHintMenu);
    c.Operation("OnClickSetting", &Menu::OnClickSetting);
    c.Operation("OnBackSetting", &Menu::OnBackSetting);
    c.Operation("OnBackHintMessage", &Menu::OnBackHintMessage);
    c.Operation("OnClickHowTo", &Menu::OnClickHowTo);
    c.Operation("OnDestroyHowToPanel", &Menu::OnDestroyHowToPanel);
    c.Operation("OnBackHintFailedMenu", &Menu::OnBackHintFailedMenu);
}
REGISTER_CLASS(Menu)

void Menu::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
    // HowToCanvas is left alone here: SaveManager::Load switches its own field of that name on for
    // a first run, and if both name the same object, hiding it here could undo that.
    menuBGPanel->SetActive(false);
    homePanel->SetActive(false);
    hintPanel->SetActive(false);
    settingPanel->SetActive(false);
    hintMessage->SetActive(false);
}

void Menu::OnClickMenu() {
    // The upper bound is exclusive, so roll is 0 to 5. A 3 fires adInt and the other five values
    // open the menu; every tap rolls afresh, so two taps in a row can both fire it.
    int roll = Random::Range(0, 6);
    Debug::Log(std::to_string(roll));
    if (roll == kAdRoll) {
        // This tap ends here without sound or menu; what follows depends on what adInt is bound
        // to.
        adInt.Invoke();
        return;
    }
    audioSource->PlayOneShot(pushButton);
    menuBGPanel->SetActive(true);
    // OnBackMenu switches off only menuBGPanel, so menuPanel keeps its own state between openings;
    // this covers a scene where it starts inactive.
    menuPanel->SetActive(true);
}

void Menu::Toggle(GameObject* panel, bool show) {
    audioSource->PlayOneShot(pushButton);
    panel->SetActive(show);
}

void Menu::OnBackMenu() {
    Toggle(menuBGPanel, false);
}
void Menu::OnClickHomeMenu() {
    Toggle(homePanel, true);
}
void Menu::OnBackHomeMenu() {
    Toggle(homePanel, false);
}
void Menu::OnClickHintMenu() {
    Toggle(hintPanel, true);
}
void Menu::OnBackHintMenu() {
    Toggle(hintPanel, false);
}
void Menu::OnClickSetting() {
    Toggle(settingPanel, true);
}
void Menu::OnBackSetting() {
    Toggle(settingPanel, false);
}
// This class only hides hintMessage, here and in Start; none of its handlers shows it.
void Menu::OnBackHintMessage() {
    Toggle(hintMessage, false);
}
void Menu::OnClickHowTo() {
    Toggle(HowToCanvas, true);
}
void Menu::OnDestroyHowToPanel() {
    Toggle(HowToCanvas, false);
}
void Menu::OnBackHintFailedMenu() {
    Toggle(HintFailedPanel, false);
}
