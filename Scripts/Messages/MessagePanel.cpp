/*
 * Puts a given text on an overlay and takes the overlay away again. Awake publishes the component
 * through instance for other code to reach. HidePanel leaves the text in place, and the next
 * ShowPanel replaces it.
 */
#include "Scripts/Messages/MessagePanel.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Text.h"

void MessagePanel::Describe(ClassBuilder<MessagePanel>& c) {
    c.Field("messagePanel", &MessagePanel::messagePanel).Required();
    c.Field("messageText", &MessagePanel::messageText).Required();
    c.Operation("ShowPanel", &MessagePanel::ShowPanel);
    c.Operation("HidePanel", &MessagePanel::HidePanel);
}
REGISTER_CLASS(MessagePanel)

MessagePanel::~MessagePanel() {
    // If a newer panel has already set instance, it must keep pointing there.
    if (instance == this) instance = nullptr;
}

void MessagePanel::Awake() {
    instance = this;
}

void MessagePanel::ShowPanel(std::string message) {
    messagePanel->SetActive(true);
    messageText->text = std::move(message);
}

void MessagePanel::HidePanel() {
    messagePanel->SetActive(false);
}
