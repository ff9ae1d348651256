/*
 * Turns an object and advances its position counter together on each tap.
 */
#include "Scripts/Gimmick/Lodge/RotatingButton.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

void RotatingButton::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
}

void RotatingButton::OnClickThis() {
    shampoos->transform().Rotate({0.0f, stepDegrees_, 0.0f});
    ++nowkettles;
    if (audioSource) audioSource->PlayOneShot(pushButton);
    // With 4 positions, a tap at 3 gives 4 and wraps to 0.
    if (nowkettles >= positions_) nowkettles = 0;
}
