/*
 * Executes the step tables that define a lodge puzzle. At scene start the panel by default runs
 * its unsolved steps and, if the save counts it as solved, its solved steps on top; Solve sends
 * the solve list through the same interpreter. Run takes the steps in list order, each either an
 * action on a manager, sound or event list, or a change to an object that ObjectOf finds.
 */
#include "Scripts/Gimmick/Lodge/PuzzlePanel.h"

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Items/ItemBox.h"
#include "Scripts/Menu/Hint.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"

void PuzzlePanel::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
    RestoreLook();
}

void PuzzlePanel::RestoreLook() {
    // Runs even when solved, so a solved list needs to state only what differs from the unsolved
    // look.
    RunSteps(rules_.restoreAlways);
    if (IsSolved()) RunSteps(rules_.restoreIfSolved);
}

bool PuzzlePanel::IsSolved() const {
    // Read through the SaveManager singleton, which must exist before the panel's Start runs.
    const SaveManager& save = *SaveManager::instance;
    // One integer holds either a gimmick flag or an item type; source decides which cast is right.
    const std::int32_t value = rules_.solvedBy.value;
    switch (rules_.solvedBy.source) {
        case SolvedState::Source::GimmickFlag:
            return save.GetGimmickFlag(static_cast<SaveManager::Flag>(value));
        case SolvedState::Source::PrizeObtained:
            return save.GetItemFlag(static_cast<Item::Type>(value));
        case SolvedState::Source::ItemUsed:
            return save.GetUseItemFlag(static_cast<Item::Type>(value));
        case SolvedState::Source::Never:
            return false;
    }
    return false;
}

void PuzzlePanel::RunSteps(std::span<const PuzzleStep> steps) {
    for (const PuzzleStep& step : steps) Run(step);
}

void PuzzlePanel::PlayPress() {
    if (audioSource) audioSource->PlayOneShot(pushButton);
}

void PuzzlePanel::PlaySuccess() {
    if (audioSource) audioSource->PlayOneShot(openBox);
}

GameObject* PuzzlePanel::ObjectOf(PuzzleObject object) const {
    switch (object) {
        case PuzzleObject::Own:
            return &gameObject();
        case PuzzleObject::Prize:
            return item;
        case PuzzleObject::Extra0:
            return Extra(0);
        case PuzzleObject::Extra1:
            return Extra(1);
        case PuzzleObject::Extra2:
            return Extra(2);
        case PuzzleObject::Extra3:
            return Extra(3);
    }
    return nullptr;
}

void PuzzlePanel::Run(const PuzzleStep& step) {
    using Act = PuzzleStep::Act;
    switch (step.act) {
        case Act::InvokeCleared:
            ClearedAction.Invoke();
            return;
        case Act::CameraBack:
            CameraManager::instance->OnBack();
            return;
        case Act::LogCleared:
            Debug::Log(clearedLine_);
            return;
        case Act::CloseInput:
            CloseInput();
            return;
        case Act::PlaySuccess:
            PlaySuccess();
            return;
        case Act::Checkpoint:
            // Needs hint to be set; a panel whose tables have no Checkpoint step can leave it
            // null.
            hint->Checkpoint(step.value);
            return;
        case Act::GimmickFlag:
            SaveManager::instance->SetGimmickFlag(static_cast<SaveManager::Flag>(step.value), true);
            return;
        case Act::UseItem:
            ItemBox::instance->UseSelectItem();
            return;
        case Act::UsedFlag:
            SaveManager::instance->SetUsedFlag(static_cast<Item::Type>(step.value), true);
            return;
        // The remaining acts work on an object and are handled by the second switch.
        default:
            break;
    }
    GameObject* object = ObjectOf(step.object);
    // An object the panel does not supply, such as an Extra left null, turns the step into a
    // no-op.
    if (!object) return;
    switch (step.act) {
        case Act::Show:
        case Act::Hide:
            object->SetActive(step.act == Act::Show);
            break;
        case Act::ColliderOn:
        case Act::ColliderOff:
            // Changes the component alone and leaves the object active; an object with no
            // BoxCollider is skipped.
            if (auto* collider = object->GetComponent<BoxCollider>())
                collider->enabled = step.act == Act::ColliderOn;
            break;
        case Act::RendererOn:
        case Act::RendererOff:
            if (auto* renderer = object->GetComponent<Renderer>())
                renderer->enabled = step.act == Act::RendererOn;
            break;
        default:
            break;
    }
}
