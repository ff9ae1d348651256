/*
 * Opens and closes the new-game confirmation panel with the button sound. The handlers only switch
 * the panel; they neither start a game nor touch stored progress. Both need the audio source that
 * Start fetches.
 */
#include "Scripts/Menu/TitleMenu.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

void TitleMenu::Describe(ClassBuilder<TitleMenu>& c) {
    c.Field("newGamePanel", &TitleMenu::newGamePanel).Required();
    c.Field("pushButton", &TitleMenu::pushButton);
    c.Operation("OnClickNewGame", &TitleMenu::OnClickNewGame);
    c.Operation("OnBackNewGame", &TitleMenu::OnBackNewGame);
}
REGISTER_CLASS(TitleMenu)

void TitleMenu::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
    // Hidden at the start, so the panel waits for OnClickNewGame even if the scene has it active.
    newGamePanel->SetActive(false);
}

void TitleMenu::OnClickNewGame() {
    audioSource->PlayOneShot(pushButton);
    newGamePanel->SetActive(true);
}

void TitleMenu::OnBackNewGame() {
    audioSource->PlayOneShot(pushButton);
    newGamePanel->SetActive(false);
}
