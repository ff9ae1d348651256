#pragma once

#include "Scripts/Gimmick/Lodge/BoxButtonRotate.h"
#include "Scripts/Gimmick/Lodge/RotationLockPanel.h"

// The box lock: five buttons that turn in eighths. It saves nothing; it counts as solved once
// its prize, the GasCan, has been taken (the content it shows holds that pickup).
class BoxLodgePanel : public RotationLockPanel<BoxButtonRotate> {
  public:
    static const char* ClassName() { return "BoxLodgePanel"; }
    static void Describe(ClassBuilder<BoxLodgePanel>& c);

    // The buttons' objects as the scene lists them again; nothing reads them.
    GameObject* shampoo1 = nullptr;
    GameObject* shampoo2 = nullptr;
    GameObject* shampoo3 = nullptr;
    GameObject* shampoo4 = nullptr;
    GameObject* shampoo5 = nullptr;

    BoxLodgePanel();
};
