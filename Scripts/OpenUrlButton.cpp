/*
 * Opens store pages in answer to button taps. Each OnClick handler passes a fixed key to Open,
 * which plays the sound, looks the key up in the StoreLinks configuration and gives the result to
 * the platform. Start has to run first, since Open uses audioSource without a check.
 */
#include "Scripts/OpenUrlButton.h"

#include "platform/Application.h"
#include "platform/AudioSource.h"
#include "platform/Config.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

void OpenUrlButton::Describe(ClassBuilder<OpenUrlButton>& c) {
    c.Field("pushButton", &OpenUrlButton::pushButton);
    // Operations are registered under these strings, so a binding by name depends on the string
    // and not on the method's own name.
    c.Operation("OnClickGames", &OpenUrlButton::OnClickGames);
    c.Operation("OnClickLighthouse", &OpenUrlButton::OnClickLighthouse);
    c.Operation("OnClickSnowboundStation", &OpenUrlButton::OnClickSnowboundStation);
    c.Operation("OnClickGreenhouse", &OpenUrlButton::OnClickGreenhouse);
    c.Operation("OnClickOldLibrary", &OpenUrlButton::OnClickOldLibrary);
    c.Operation("OnClickHarbourWarehouse", &OpenUrlButton::OnClickHarbourWarehouse);
    c.Operation("OnClickMountainShrine", &OpenUrlButton::OnClickMountainShrine);
    c.Operation("OnClickNightTrain", &OpenUrlButton::OnClickNightTrain);
}
REGISTER_CLASS(OpenUrlButton)

void OpenUrlButton::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
}

void OpenUrlButton::Open(const char* key) {
    audioSource->PlayOneShot(pushButton);
    // The address is looked up at each tap and not kept. A new link needs a StoreLinks member, a
    // handler passing that exact key and an entry in Describe.
    Application::OpenURL(Config::Get("StoreLinks", key));
}

void OpenUrlButton::OnClickGames() {
    Open("Games");
}
void OpenUrlButton::OnClickLighthouse() {
    Open("Lighthouse");
}
void OpenUrlButton::OnClickSnowboundStation() {
    Open("SnowboundStation");
}
void OpenUrlButton::OnClickGreenhouse() {
    Open("Greenhouse");
}
void OpenUrlButton::OnClickOldLibrary() {
    Open("OldLibrary");
}
void OpenUrlButton::OnClickHarbourWarehouse() {
    Open("HarbourWarehouse");
}
void OpenUrlButton::OnClickMountainShrine() {
    Open("MountainShrine");
}
void OpenUrlButton::OnClickNightTrain() {
    Open("NightTrain");
}
