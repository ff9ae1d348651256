#pragma once

#include <string>

#include "platform/Behaviour.h"

class GameObject;
class Text;
template <class T>
class ClassBuilder;

// The message overlay: shows a given text over the scene until it is hidden. Showing it again
// while it is up replaces the text.
class MessagePanel : public Behaviour {
  public:
    static const char* ClassName() { return "MessagePanel"; }
    static void Describe(ClassBuilder<MessagePanel>& c);

    static inline MessagePanel* instance = nullptr;

    GameObject* messagePanel = nullptr;
    Text* messageText = nullptr;

    ~MessagePanel() override;
    void Awake() override;
    void ShowPanel(std::string message);
    void HidePanel();
};
