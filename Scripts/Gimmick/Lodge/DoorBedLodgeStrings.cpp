/*
 * Steps one letter wheel through its alphabet and records the letter that
 * DoorBedLodgePanel::CheckClear reads. Start has to find the audio source before a tap can be
 * heard. ChangeText then moves a counter, the label and textanswer together.
 */
#include "Scripts/Gimmick/Lodge/DoorBedLodgeStrings.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Text.h"

void DoorBedLodgeStrings::Describe(ClassBuilder<DoorBedLodgeStrings>& c) {
    c.Field("alphabetText", &DoorBedLodgeStrings::alphabetText).Required();
    c.Field("pushButton", &DoorBedLodgeStrings::pushButton);
    c.Operation("ChangeText", &DoorBedLodgeStrings::ChangeText);
}
REGISTER_CLASS(DoorBedLodgeStrings)

void DoorBedLodgeStrings::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
}

void DoorBedLodgeStrings::ChangeText(int n) {
    if (n < 0 || n >= static_cast<int>(nows.size())) {
        Debug::LogError(gameObject().Path() + ": no letter counter " + std::to_string(n));
        return;
    }
    if (audioSource) audioSource->PlayOneShot(pushButton);
    std::int32_t& now = nows[static_cast<std::size_t>(n)];
    // The counter moves before the letter is read, so from 0 the first tap shows E, not A. From 7
    // (U) it reaches 8 and wraps to 0 (A).
    ++now;
    if (now >= static_cast<std::int32_t>(chars.size())) now = 0;
    alphabetText->text.assign(1, chars[static_cast<std::size_t>(now)]);
    textanswer = alphabetText->text;
}
