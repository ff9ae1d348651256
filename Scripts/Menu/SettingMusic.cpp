/*
 * Starts and stops the music and keeps two button objects in step with it, so that just one of
 * them is switched on after each call. Start fetches the audio source and has to run before either
 * operation.
 */
#include "Scripts/Menu/SettingMusic.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

void SettingMusic::Describe(ClassBuilder<SettingMusic>& c) {
    c.Field("onButton", &SettingMusic::onButton).Required();
    c.Field("offButton", &SettingMusic::offButton).Required();
    c.Operation("OffMusic", &SettingMusic::OffMusic);
    c.Operation("OnMusic", &SettingMusic::OnMusic);
}
REGISTER_CLASS(SettingMusic)

void SettingMusic::Start() {
    // Sets the buttons only: Play is not called here, so whether music sounds at the start is up
    // to the source itself.
    onButton->SetActive(true);
    offButton->SetActive(false);
    audioSource = gameObject().GetComponent<AudioSource>();
}

void SettingMusic::OffMusic() {
    onButton->SetActive(false);
    offButton->SetActive(true);
    audioSource->Stop();
}

void SettingMusic::OnMusic() {
    onButton->SetActive(true);
    offButton->SetActive(false);
    audioSource->Play();
}
