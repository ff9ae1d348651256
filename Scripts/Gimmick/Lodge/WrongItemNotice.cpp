/*
 * Answers a tap made while an item is selected by playing the refusal sound and showing the
 * message set in the scene.
 */
#include "Scripts/Gimmick/Lodge/WrongItemNotice.h"

#include "Scripts/Items/ItemBox.h"
#include "Scripts/Messages/MessagePanel.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

void WrongItemNotice::Describe(ClassBuilder<WrongItemNotice>& c) {
    c.Field("message", &WrongItemNotice::message).Required();
    c.Field("refused", &WrongItemNotice::refused).Required();
    c.Operation("OnClick", &WrongItemNotice::OnClick);
}
REGISTER_CLASS(WrongItemNotice)

void WrongItemNotice::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
}

void WrongItemNotice::OnClick() {
    if (!ItemBox::instance->GetSelectItem()) return;
    // The sound is optional: without an AudioSource on this object the message still appears.
    if (audioSource) audioSource->PlayOneShot(refused);
    MessagePanel::instance->ShowPanel(message);
}
