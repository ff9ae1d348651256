#pragma once

#include <array>
#include <vector>

#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;
class Camera;
class GameObject;
class Transform;

template <class T>
class ClassBuilder;

// The player's eyes. The main camera stands at one viewpoint of a ring and the arrows turn it
// to the previous or next one; a tap on furniture opens a close-up camera on top of it, and
// close-ups open inside close-ups. The open cameras form a stack with the main camera at the
// bottom; only the top one is active, and the zoom view is drawn through it.
class CameraManager : public Behaviour {
  public:
    static const char* ClassName() { return "CameraManager"; }
    static void Describe(ClassBuilder<CameraManager>& c);

    // The main camera and at most this many close-ups.
    static constexpr int kMaxZoom = 8;

    static CameraManager* instance;

    GameObject* backButton = nullptr;
    GameObject* leftButton = nullptr;
    GameObject* rightButton = nullptr;
    std::vector<Transform*> cameraPositions;  // the ring, in order; 0 is where the game starts
    Camera* zoomCamera = nullptr;             // set in the editor; no operation reads it
    Camera* mainCamera = nullptr;             // recorded at first activation only
    SoundCue pushButton;
    AudioSource* audioSource = nullptr;

    int currentIndex = 0;
    int zoomcount = 0;
    std::array<Camera*, kMaxZoom + 1> cameras{};

    ~CameraManager() override;
    void Awake() override;
    void Start() override;

    void TurnRight();
    void TurnLeft();
    void SetZoomCamera(Camera* zoomCamera);
    void OnBack();

  private:
    void SetCameraPosition(int index);
    void ShowArrows(bool arrows);
    void Activate(int level, bool active);
    void Play();
};
