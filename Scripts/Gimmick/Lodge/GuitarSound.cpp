/*
 * Plays one guitar string's note on a tap, through the audio source found by Start.
 */
#include "Scripts/Gimmick/Lodge/GuitarSound.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

void GuitarSound::Describe(ClassBuilder<GuitarSound>& c) {
    c.Field("guitar", &GuitarSound::guitar).Required();
    c.Operation("playGuitar", &GuitarSound::playGuitar);
}
REGISTER_CLASS(GuitarSound)

void GuitarSound::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
}

void GuitarSound::playGuitar() {
    // Without an AudioSource on the object the tap is simply silent.
    if (audioSource) audioSource->PlayOneShot(guitar);
}
