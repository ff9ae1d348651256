#pragma once

#include <cstdint>

#include "platform/Assets.h"
#include "platform/Component.h"

template <class T>
class ClassBuilder;
struct EnumInfo;

enum class LightType : std::int32_t { Directional, Point };
const EnumInfo& DescribeEnum(LightType);

// The light of a room or of one view: an ambient colour that reaches every face, and one lamp,
// either directional (shining along its object's +z, the way a camera looks) or a point at its
// object that fades out at its range. The view camera is lit by the Light on its own object,
// else by the enabled Light on an active object nearest to it; with none, by a soft light from
// over the viewer's shoulder.
class Light : public Component {
  public:
    static const char* ClassName() { return "Light"; }
    static void Describe(ClassBuilder<Light>& c);

    bool enabled = true;
    LightType type = LightType::Directional;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    float range = 8.0f;  // metres; point lights only
    Color ambient{0.35f, 0.35f, 0.35f, 1.0f};
};
