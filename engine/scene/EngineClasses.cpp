// Registration of the engine's own components, so scene files can place them.
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Clickable.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Registry.h"
#include "platform/Text.h"

void Behaviour::Describe(ClassBuilder<Behaviour>& c) {
    c.Field("enabled", &Behaviour::enabled);
}
REGISTER_CLASS(Behaviour)

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) {
    c.Field("enabled", &BoxCollider::enabled);
    c.Field("center", &BoxCollider::center);
    c.Field("size", &BoxCollider::size);
}
REGISTER_CLASS(BoxCollider)

void Renderer::Describe(ClassBuilder<Renderer>& c) {
    c.Field("enabled", &Renderer::enabled);
}
REGISTER_CLASS(Renderer)

void MeshRenderer::Describe(ClassBuilder<MeshRenderer>& c) {
    c.Inherit<Renderer>();
    c.Field("size", &MeshRenderer::size);
    c.Field("color", &MeshRenderer::color);
    c.Field("picture", &MeshRenderer::picture);
    c.Field("pictureOnAllFaces", &MeshRenderer::pictureOnAllFaces);
}
REGISTER_CLASS(MeshRenderer)

void Camera::Describe(ClassBuilder<Camera>& c) {
    c.Field("enabled", &Camera::enabled);
    c.Field("fieldOfView", &Camera::fieldOfView);
    c.Field("nearClip", &Camera::nearClip);
    c.Field("farClip", &Camera::farClip);
    c.Field("isMain", &Camera::isMain);
    c.Field("depth", &Camera::depth);
}
REGISTER_CLASS(Camera)

void Canvas::Describe(ClassBuilder<Canvas>& c) {
    c.Field("renderCamera", &Canvas::renderCamera);
    c.Field("sortOrder", &Canvas::sortOrder);
}
REGISTER_CLASS(Canvas)

void RectTransform::Describe(ClassBuilder<RectTransform>& c) {
    c.Field("anchor", &RectTransform::anchor);
    c.Field("pivot", &RectTransform::pivot);
    c.Field("offset", &RectTransform::offset);
    c.Field("size", &RectTransform::size);
    c.Field("stretch", &RectTransform::stretch);
}
REGISTER_CLASS(RectTransform)

void Image::Describe(ClassBuilder<Image>& c) {
    c.Field("enabled", &Image::enabled);
    c.Field("sprite", &Image::sprite);
    c.Field("color", &Image::color);
    c.Field("raycastTarget", &Image::raycastTarget);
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
    c.Operation("Play", &Animation::Play);
    c.Operation("Stop", &Animation::Stop);
}
REGISTER_CLASS(Animation)

void AnimatorState::Describe(ClassBuilder<AnimatorState>& c) {
    c.Field("name", &AnimatorState::name).Required();
    c.Field("clip", &AnimatorState::clip).Required();
}

void Animator::Describe(ClassBuilder<Animator>& c) {
    c.Field("states", &Animator::states);
    c.Field("startState", &Animator::startState);
    c.Operation("Play", &Animator::Play);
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

void Clickable::Describe(ClassBuilder<Clickable>& c) {
    c.Field("enabled", &Clickable::enabled);
    c.Field("onClick", &Clickable::onClick);
}
REGISTER_CLASS(Clickable)
