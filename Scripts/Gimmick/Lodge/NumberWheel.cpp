/*
 * Advances a digit on each tap and shows it as one character.
 */
#include "Scripts/Gimmick/Lodge/NumberWheel.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

void NumberWheel::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
}

void NumberWheel::OnClick() {
    ++number;
    if (audioSource) audioSource->PlayOneShot(pushButton);
    // Wraps before the text is built, as '0' + 10 is no digit.
    if (number > 9) number = 0;
    numberText->text.assign(1, static_cast<char>('0' + number));
}
