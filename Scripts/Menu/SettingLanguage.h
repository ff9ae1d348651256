#pragma once

#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;
class GameObject;
class Text;
template <class T>
class ClassBuilder;

// The language switch. On the settings panel, one button per language, each object named by
// its language's code and labelled in that language, with a child "Chosen" shown on the one in
// use; on the title, one small button whose label names the next language in its own words.
// A choice takes effect at once (or once the language's pack has come, where it comes as one)
// and is kept as the player's.
class SettingLanguage : public Behaviour {
  public:
    static const char* ClassName() { return "SettingLanguage"; }
    static void Describe(ClassBuilder<SettingLanguage>& c);

    std::vector<GameObject*> languageButtons;
    Text* nextLabel = nullptr;
    SoundCue pushButton;
    AudioSource* audioSource = nullptr;

    void Start() override;
    void Update() override;
    void OnClickLanguage(std::string code);
    void OnNextLanguage();

  private:
    void Show();
    std::string Next() const;
    std::string shown;  // the language the buttons show as in use
};
