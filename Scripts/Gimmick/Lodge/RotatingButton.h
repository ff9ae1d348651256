#pragma once

#include <cstdint>

#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/Registry.h"

class AudioSource;
class GameObject;

// A button of a rotation lock that turns an object about its own up axis, one step a tap; its
// counter goes round with it, so after a full turn both are back where they started. The
// rotation locks' button classes are this button with their own step and number of positions.
class RotatingButton : public Behaviour {
  public:
    GameObject* shampoos = nullptr;  // the object that turns
    SoundCue pushButton;
    AudioSource* audioSource = nullptr;
    std::int32_t nowkettles = 0;  // the position, in steps from where the scene put it

    void Start() override;
    void OnClickThis();

  protected:
    RotatingButton(float stepDegrees, std::int32_t positions)
        : stepDegrees_(stepDegrees), positions_(positions) {}

    template <class T>
    static void DescribeButton(ClassBuilder<T>& c) {
        c.Field("shampoos", static_cast<GameObject * T::*>(&RotatingButton::shampoos)).Required();
        c.Field("pushButton", static_cast<SoundCue T::*>(&RotatingButton::pushButton));
        c.Operation("OnClickThis", static_cast<void (T::*)()>(&RotatingButton::OnClickThis));
    }

  private:
    float stepDegrees_;
    std::int32_t positions_;
};
