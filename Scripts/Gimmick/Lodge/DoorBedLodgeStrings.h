#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;
class Text;

template <class T>
class ClassBuilder;

// A letter wheel of the bedroom door's lock. Each tap advances the counter its binding names
// and shows that letter of the wheel's alphabet; until its first tap the wheel has chosen no
// letter, whatever its label shows.
class DoorBedLodgeStrings : public Behaviour {
  public:
    static const char* ClassName() { return "DoorBedLodgeStrings"; }
    static void Describe(ClassBuilder<DoorBedLodgeStrings>& c);

    Text* alphabetText = nullptr;
    SoundCue pushButton;
    AudioSource* audioSource = nullptr;
    std::string chars = "AEINPRSU";
    std::array<std::int32_t, 4> nows{};
    std::array<std::string, 4> nowbutton{"a", "a", "a", "a"};  // nothing reads it
    std::optional<std::string> textanswer;                     // the letter shown last

    void Start() override;
    void ChangeText(int n);
};
