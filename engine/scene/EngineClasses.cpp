// Registration of the engine's own components, so scene files can place them.
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/BackGestureTarget.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Clickable.h"
#include "platform/ContactShade.h"
#include "platform/CylinderCollider.h"
#include "platform/CylinderRenderer.h"
#include "platform/Image.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "platform/WedgeCollider.h"
#include "platform/WedgeRenderer.h"

namespace {
// Rules the loader applies to the values a scene file gives.
std::string SidesAboveZero(const glm::vec3& v) {
    // An empty string means the value is accepted; anything else is the message for the fault. One
    // bad side is enough: (1, 0, 2) is refused.
    return v.x > 0 && v.y > 0 && v.z > 0 ? "" : "every side must be above 0";
}
std::string ZeroToOne(const float& v) {
    // Both ends are allowed: 0 and 1 pass, 1.01 does not. The test asks for what is valid, so a
    // NaN fails it too, as in the other rules here.
    return v >= 0.0f && v <= 1.0f ? "" : "must be from 0 to 1";
}
std::string NotNegative(const float& v) {
    // Zero passes, which is the whole difference from AboveZero.
    return v >= 0.0f ? "" : "must not be below 0";
}
std::string AboveZero(const float& v) {
    // For values where zero itself is refused.
    return v > 0.0f ? "" : "must be above 0";
}
}  // namespace

void Behaviour::Describe(ClassBuilder<Behaviour>& c) {
    // The quoted name is what a scene file uses, and the member pointer says where the value goes.
    // Renaming the member in C++ leaves scene files alone; changing the string breaks those that
    // use it. No class below calls Inherit<Behaviour>, so a field added here has to be added to
    // their descriptions as well.
    c.Field("enabled", &Behaviour::enabled);
}
REGISTER_CLASS(Behaviour)

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) {
    c.Field("enabled", &BoxCollider::enabled);
    c.Field("center", &BoxCollider::center);
    // Carries no rule of its own: the side check is added by the cylinder and wedge colliders, so
    // a box with a zero side is not refused here.
    c.Field("size", &BoxCollider::size);
}
REGISTER_CLASS(BoxCollider)

void Renderer::Describe(ClassBuilder<Renderer>& c) {
    c.Field("enabled", &Renderer::enabled);
}
REGISTER_CLASS(Renderer)

void MeshRenderer::Describe(ClassBuilder<MeshRenderer>& c) {
    // Brings in enabled, which is why it is not listed again. The cylinder and wedge renderers
    // inherit from this class in turn, so a field added here reaches scene files for those two as
    // well.
    c.Inherit<Renderer>();
    c.Field("size", &MeshRenderer::size);
    c.Field("color", &MeshRenderer::color);
    c.Field("picture", &MeshRenderer::picture);
    c.Field("pictureOnAllFaces", &MeshRenderer::pictureOnAllFaces);
    c.Field("pictureCutout", &MeshRenderer::pictureCutout);
    c.Field("surface", &MeshRenderer::surface);
    c.Field("surfaceTint", &MeshRenderer::surfaceTint);
    // The only value here with a range; size is left unchecked for a plain box and gets its rule
    // in the derived shapes.
    c.Field("glow", &MeshRenderer::glow).Check(ZeroToOne);
}
REGISTER_CLASS(MeshRenderer)

void CylinderRenderer::Describe(ClassBuilder<CylinderRenderer>& c) {
    c.Inherit<MeshRenderer>();
    // Puts a rule on a field that MeshRenderer described, for this class alone. The field is found
    // by its string, so renaming "size" there means changing it here and in the wedge too; the
    // compiler will not notice a mismatch.
    c.CheckInherited("size", SidesAboveZero);
    // Three is the fewest sides that close a polygon. Both limits are allowed: 3 and 64 pass, 2
    // and 65 do not.
    c.Field("segments", &CylinderRenderer::segments).Check([](const int& n) -> std::string {
        return n >= 3 && n <= 64 ? "" : "must be from 3 to 64";
    });
}
REGISTER_CLASS(CylinderRenderer)

void WedgeRenderer::Describe(ClassBuilder<WedgeRenderer>& c) {
    c.Inherit<MeshRenderer>();
    c.CheckInherited("size", SidesAboveZero);
}
REGISTER_CLASS(WedgeRenderer)

void CylinderCollider::Describe(ClassBuilder<CylinderCollider>& c) {
    c.Inherit<BoxCollider>();
    // Same side rule as CylinderRenderer, but on BoxCollider's size. Collider and renderer each
    // hold their own size, and nothing here compares the two.
    c.CheckInherited("size", SidesAboveZero);
}
REGISTER_CLASS(CylinderCollider)

void WedgeCollider::Describe(ClassBuilder<WedgeCollider>& c) {
    c.Inherit<BoxCollider>();
    c.CheckInherited("size", SidesAboveZero);
}
REGISTER_CLASS(WedgeCollider)

const EnumInfo& DescribeEnum(LightType) {
    static const EnumInfo info{"LightType", {"Directional", "Point"}};
    return info;
}

void Light::Describe(ClassBuilder<Light>& c) {
    c.Field("enabled", &Light::enabled);
    c.Field("type", &Light::type);
    c.Field("color", &Light::color);
    c.Field("intensity", &Light::intensity).Check(NotNegative);
    // The rule sees only the number, not the light's type, so a range of 0 is refused for a
    // Directional light as well. An intensity of 0, by contrast, is accepted.
    c.Field("range", &Light::range).Check(AboveZero);
    c.Field("ambient", &Light::ambient);
}
REGISTER_CLASS(Light)

void ContactShade::Describe(ClassBuilder<ContactShade>& c) {
    c.Field("enabled", &ContactShade::enabled);
    c.Field("strength", &ContactShade::strength).Check(ZeroToOne);
    // Has a lower limit only, unlike strength, which must also stay at or below 1.
    c.Field("spread", &ContactShade::spread).Check(NotNegative);
}
REGISTER_CLASS(ContactShade)

void Camera::Describe(ClassBuilder<Camera>& c) {
    c.Field("enabled", &Camera::enabled);
    c.Field("fieldOfView", &Camera::fieldOfView);
    c.Field("nearClip", &Camera::nearClip);
    c.Field("farClip", &Camera::farClip);
    c.Field("isMain", &Camera::isMain);
    c.Field("depth", &Camera::depth);
    c.Field("scaleWithScreen", &Camera::scaleWithScreen);
}
REGISTER_CLASS(Camera)

void Canvas::Describe(ClassBuilder<Canvas>& c) {
    c.Field("renderCamera", &Canvas::renderCamera);
    c.Field("sortOrder", &Canvas::sortOrder);
    c.Field("scaleWithScreen", &Canvas::scaleWithScreen);
    c.Field("withWorld", &Canvas::withWorld);
}
REGISTER_CLASS(Canvas)

void RectTransform::Describe(ClassBuilder<RectTransform>& c) {
    c.Field("anchor", &RectTransform::anchor);
    c.Field("pivot", &RectTransform::pivot);
    c.Field("offset", &RectTransform::offset);
    c.Field("size", &RectTransform::size);
    c.Field("stretch", &RectTransform::stretch);
    c.Field("compact", &RectTransform::compact);
    // This and the next four fields repeat anchor, pivot, offset, size and stretch one for one, in
    // the same order. A new field in one set probably needs a twin in the other.
    c.Field("compactAnchor", &RectTransform::compactAnchor);
    c.Field("compactPivot", &RectTransform::compactPivot);
    c.Field("compactOffset", &RectTransform::compactOffset);
    c.Field("compactSize", &RectTransform::compactSize);
    c.Field("compactStretch", &RectTransform::compactStretch);
    c.Field("compactBelow", &RectTransform::compactBelow);
    c.Field("stretchWidth", &RectTransform::stretchWidth);
    c.Field("minAreaHeight", &RectTransform::minAreaHeight);
    c.Field("maxAreaHeight", &RectTransform::maxAreaHeight);
}
REGISTER_CLASS(RectTransform)

void Image::Describe(ClassBuilder<Image>& c) {
    c.Field("enabled", &Image::enabled);
    c.Field("sprite", &Image::sprite);
    c.Field("color", &Image::color);
    c.Field("raycastTarget", &Image::raycastTarget);
    c.Field("fillWhenEmpty", &Image::fillWhenEmpty);
}
REGISTER_CLASS(Image)

void RawImage::Describe(ClassBuilder<RawImage>& c) {
    c.Field("enabled", &RawImage::enabled);
    c.Field("texture", &RawImage::texture);
    c.Field("color", &RawImage::color);
    c.Field("raycastTarget", &RawImage::raycastTarget);
}
REGISTER_CLASS(RawImage)

void Text::Describe(ClassBuilder<Text>& c) {
    c.Field("enabled", &Text::enabled);
    c.Field("text", &Text::text);
    c.Field("context", &Text::context);
    c.Field("translate", &Text::translate);
    c.Field("fontSize", &Text::fontSize);
    c.Field("color", &Text::color);
}
REGISTER_CLASS(Text)

void CanvasGroup::Describe(ClassBuilder<CanvasGroup>& c) {
    c.Field("alpha", &CanvasGroup::alpha);
    c.Field("blocksTaps", &CanvasGroup::blocksTaps);
}
REGISTER_CLASS(CanvasGroup)

void Animation::Describe(ClassBuilder<Animation>& c) {
    c.Field("clip", &Animation::clip);
    c.Field("playAutomatically", &Animation::playAutomatically);
    // Operations expose a method by name where Field exposes a value. As with fields, the string
    // is what outside data refers to, so it should outlive a renamed method.
    c.Operation("Play", &Animation::Play);
    c.Operation("Stop", &Animation::Stop);
}
REGISTER_CLASS(Animation)

void AnimatorState::Describe(ClassBuilder<AnimatorState>& c) {
    // Both fields are required, so neither falls back silently to a default. Unlike the components
    // around it, this type has no REGISTER_CLASS of its own here.
    c.Field("name", &AnimatorState::name).Required();
    c.Field("clip", &AnimatorState::clip).Required();
}

void Animator::Describe(ClassBuilder<Animator>& c) {
    c.Field("states", &Animator::states);
    c.Field("startState", &Animator::startState);
    c.Operation("Play", &Animator::Play);
    // Called on the builder and not on a field, so this rule covers the component as a whole,
    // where the rules given to Field see one value each.
    c.Check(&CheckAnimatorStates);
}
REGISTER_CLASS(Animator)

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
    c.Field("clip", &AudioSource::clip);
    c.Field("loop", &AudioSource::loop);
    c.Field("playOnStart", &AudioSource::playOnStart);
    c.Field("volume", &AudioSource::volume);
    c.Operation("Play", &AudioSource::Play);
    c.Operation("Stop", &AudioSource::Stop);
}
REGISTER_CLASS(AudioSource)

const EnumInfo& DescribeEnum(BackLayer) {
    // Scene files use these names, so renaming one breaks files that mention it.
    static const EnumInfo info{"BackLayer", {"Dialog", "Zoom", "CloseUp"}};
    return info;
}

void BackGestureTarget::Describe(ClassBuilder<BackGestureTarget>& c) {
    c.Field("layer", &BackGestureTarget::layer);
}
REGISTER_CLASS(BackGestureTarget)

void Clickable::Describe(ClassBuilder<Clickable>& c) {
    c.Field("enabled", &Clickable::enabled);
    // Listed like the plain values above it: what a click does is data the scene file gives, not
    // code in this class description.
    c.Field("onClick", &Clickable::onClick);
}
REGISTER_CLASS(Clickable)
