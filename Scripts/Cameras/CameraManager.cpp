/*
 * Moves the main camera around a ring of viewpoints and keeps the stack of open close-up cameras.
 * Start puts the main camera in slot 0, and zoomcount is the index of the top camera, so 0 means
 * no close-up is open. SetZoomCamera pushes and OnBack pops; both keep the active camera, the zoom
 * panel's render camera and the buttons in step. Other code reaches the manager through instance,
 * set in Awake.
 */
#include "Scripts/Cameras/CameraManager.h"

#include <string>

#include "Scripts/Items/ZoomPanel.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/SceneManager.h"
#include "platform/ScriptLanguage.h"

CameraManager* CameraManager::instance = nullptr;

void CameraManager::Describe(ClassBuilder<CameraManager>& c) {
    c.Field("backButton", &CameraManager::backButton).Required();
    c.Field("leftButton", &CameraManager::leftButton).Required();
    c.Field("rightButton", &CameraManager::rightButton).Required();
    c.Field("cameraPositions", &CameraManager::cameraPositions).Required();
    c.Field("zoomCamera", &CameraManager::zoomCamera);
    c.Field("pushButton", &CameraManager::pushButton);
    c.Operation("TurnRight", &CameraManager::TurnRight);
    c.Operation("TurnLeft", &CameraManager::TurnLeft);
    c.Operation("OnBack", &CameraManager::OnBack);
}
REGISTER_CLASS(CameraManager)

// `print camera` in scripts: how many close-ups are open and the viewpoint of the ring.
namespace {
// Initialising this constant is what registers the view, with no call needed elsewhere; the
// attribute silences the warning about a name nothing reads.
[[maybe_unused]] const bool scriptRegistered = ScriptLanguage::AddPrintView(
    {"camera",
     "= camera depth D view V: D close-ups open (0: the main camera), V the viewpoint of the "
     "ring from 0; = camera none in a scene without a camera manager",
     [](ScriptContext&) -> std::optional<std::string> {
         const CameraManager* cameras = CameraManager::instance;
         if (!cameras) return std::nullopt;
         // With one close-up open at the third viewpoint this gives "camera depth 1 view 2".
         return "camera depth " + std::to_string(cameras->zoomcount) + " view " +
                std::to_string(cameras->currentIndex);
     }});
}  // namespace

CameraManager::~CameraManager() {
    // Another manager may have taken instance over in its Awake by now; only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

void CameraManager::Awake() {
    instance = this;
}

void CameraManager::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
    mainCamera = SceneManager::MainCamera();
    cameras[0] = mainCamera;
    currentIndex = 0;
    SetCameraPosition(0);
    backButton->SetActive(false);
}

void CameraManager::SetCameraPosition(int index) {
    Camera* camera = SceneManager::MainCamera();
    // An empty ring fails here too, since even index 0 is out of range; the camera then keeps its
    // place.
    if (!camera || index < 0 || index >= static_cast<int>(cameraPositions.size())) {
        Debug::LogError("CameraManager: no main camera or no viewpoint " + std::to_string(index));
        return;
    }
    const Transform* viewpoint = cameraPositions[static_cast<std::size_t>(index)];
    camera->transform().SetPosition(viewpoint->Position());
    camera->transform().SetRotation(viewpoint->Rotation());
}

void CameraManager::TurnRight() {
    Play();
    ++currentIndex;
    // Wraps forward: with 4 viewpoints, 3 becomes 4 and then 0.
    if (currentIndex >= static_cast<int>(cameraPositions.size())) currentIndex = 0;
    SetCameraPosition(currentIndex);
}

void CameraManager::TurnLeft() {
    Play();
    --currentIndex;
    // Wraps backward: with 4 viewpoints, 0 becomes -1 and then 3.
    if (currentIndex < 0) currentIndex = static_cast<int>(cameraPositions.size()) - 1;
    SetCameraPosition(currentIndex);
}

void CameraManager::SetZoomCamera(Camera* camera) {
    // The stack has room for 8 close-ups; the scene never nests deeper.
    if (zoomcount >= kMaxZoom) {
        Debug::LogError("CameraManager: 8 close-ups are open already; " +
                        (camera ? camera->gameObject().Path() : std::string("a camera")) +
                        " does not open");
        return;
    }
    // Must come before the count rises, because zoomcount still names the old top camera here.
    Activate(zoomcount, false);
    ++zoomcount;
    // Slot 0 belongs to the main camera, so the first close-up lands in slot 1 and the eighth in
    // slot 8, the last of the nine.
    cameras[static_cast<std::size_t>(zoomcount)] = camera;
    ShowArrows(false);
    Activate(zoomcount, true);
    if (ZoomPanel::instance) ZoomPanel::instance->SetRenderCamera(camera);
}

void CameraManager::OnBack() {
    // Only the main camera is open: there is nothing to go back to, and the main camera stays.
    if (zoomcount == 0) return;
    Play();
    // Mirrors the push: close the top, step down, reopen the camera beneath. The closed camera's
    // pointer stays in its slot until the next push to that depth overwrites it.
    Activate(zoomcount, false);
    --zoomcount;
    Activate(zoomcount, true);
    if (ZoomPanel::instance)
        ZoomPanel::instance->SetRenderCamera(cameras[static_cast<std::size_t>(zoomcount)]);
    // Going from depth 2 to 1 keeps the back button; only the step from 1 to 0 brings the arrows
    // back.
    ShowArrows(zoomcount == 0);
}

// The back button and the arrows exclude each other, so the arrows cannot turn the ring behind an
// open close-up.
void CameraManager::ShowArrows(bool arrows) {
    backButton->SetActive(!arrows);
    leftButton->SetActive(arrows);
    rightButton->SetActive(arrows);
}

void CameraManager::Activate(int level, bool active) {
    // An empty slot is skipped, such as slot 0 when Start found no main camera.
    if (Camera* camera = cameras[static_cast<std::size_t>(level)])
        camera->gameObject().SetActive(active);
}

void CameraManager::Play() {
    // Sound is optional: an object without an AudioSource turns and zooms silently.
    if (audioSource) audioSource->PlayOneShot(pushButton);
}
