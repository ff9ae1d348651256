/*
 * Switches the language, either to the code a button passes or to the next one available, and
 * keeps the buttons and label matching it. Both taps run through OnClickLanguage; Show draws from
 * Languages::Current() and records it in shown, which Update compares every frame to catch a later
 * change.
 */
#include "Scripts/Menu/SettingLanguage.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Languages.h"
#include "platform/Registry.h"
#include "platform/Text.h"

void SettingLanguage::Describe(ClassBuilder<SettingLanguage>& c) {
    c.Field("languageButtons", &SettingLanguage::languageButtons);
    c.Field("nextLabel", &SettingLanguage::nextLabel);
    c.Field("pushButton", &SettingLanguage::pushButton);
    c.Operation("OnClickLanguage", &SettingLanguage::OnClickLanguage);
    c.Operation("OnNextLanguage", &SettingLanguage::OnNextLanguage);
}
REGISTER_CLASS(SettingLanguage)

void SettingLanguage::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
    Show();
}

// A language whose pack was on its way arrives between frames.
void SettingLanguage::Update() {
    if (shown != Languages::Current()) Show();
}

void SettingLanguage::OnClickLanguage(std::string code) {
    if (audioSource) audioSource->PlayOneShot(pushButton);
    Languages::Choose(code);
    Show();
}

void SettingLanguage::OnNextLanguage() {
    OnClickLanguage(Next());
}

std::string SettingLanguage::Next() const {
    const std::vector<std::string> all = Languages::Available();
    auto at = std::find(all.begin(), all.end(), Languages::Current());
    // Wraps round: from the last of three languages the next is the first, which is also the
    // answer when the current one is not listed. The list must have at least one entry for
    // front().
    if (at == all.end() || ++at == all.end()) return all.front();
    return *at;
}

void SettingLanguage::Show() {
    const std::string current = Languages::Current();
    shown = current;
    for (GameObject* button : languageButtons) {
        if (!button) continue;
        if (GameObject* chosen = button->FindChild("Chosen"))
            chosen->SetActive(button->name == current);
    }
    if (nextLabel) nextLabel->text = Languages::OwnName(Next());
}
