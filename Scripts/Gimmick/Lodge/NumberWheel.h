#pragma once

#include <cstdint>

#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/Registry.h"
#include "platform/Text.h"

class AudioSource;

// A wheel of digits on a number lock: each tap shows the next digit, 9 going round to 0. The
// number locks' wheel classes are this wheel under their own names.
class NumberWheel : public Behaviour {
  public:
    Text* numberText = nullptr;
    SoundCue pushButton;
    AudioSource* audioSource = nullptr;
    std::int32_t number = 0;

    void Start() override;
    void OnClick();

  protected:
    template <class T>
    static void DescribeWheel(ClassBuilder<T>& c) {
        c.Field("numberText", static_cast<Text * T::*>(&NumberWheel::numberText)).Required();
        c.Field("pushButton", static_cast<SoundCue T::*>(&NumberWheel::pushButton));
        c.Operation("OnClick", static_cast<void (T::*)()>(&NumberWheel::OnClick));
    }
};
