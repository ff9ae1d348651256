#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"

class GameObject;
struct EnumInfo;
template <class T>
class ClassBuilder;

// The hint tracker: the hint shown is always that of the first checkpoint not yet reached.
class Hint : public Behaviour {
  public:
    // The hint checkpoints, in the order of the hint track. The values index the hint array of
    // the progress record, so they are part of the stored format: never renumber them. Callers
    // pass them as plain integers.
    enum class HintFlag : std::int32_t {
        HintClogBoxLodge = 0,
        HintDustBoxLodge = 1,
        HintSideboardSofa = 2,
        HintCutterKnife = 3,
        HintCardboardLodge = 4,
        HintCoolerBoxLodge = 5,
        HintSmartPhoneCharger = 6,
        HintTVBoardLodge = 7,
        HintiPhone = 8,
        HintDoorCardboard = 9,
        HintCupboardLeft = 10,
        HintChestBed = 11,
        HintDriverBitLodge = 12,
        HintPaintongLodge = 13,
        HintDoorSofaLodge = 14,
        HintHut = 15,
        HintDoorCoolerBox = 16,
        HintSideboardTV = 17,
        HintTVLodge = 18,
        HintSmallBoxTent = 19,
        HintCupboardWire = 20,
        HintDoorLodge = 21,
        HintChestCardboard = 22,
        HintSmallBoxSofa = 23,
        HintPCLodge = 24,
        HintGameController = 25,
        HintFireplace = 26,
        HintDularuminLodge = 27,
        HintBoxCardboard = 28,
        HintGasBunerCan = 29,
        HintFirewoodFIre = 30,
        HintDoorTVLodge = 31,
        HintKitchenBoard = 32,
        HintTent = 33,
        HintClosetLodge = 34,
        HintWallBrocken = 35,
        HintTarget = 36,
        HintGuitar = 37,
        HintRefriLodge = 38,
        HintPostLodge = 39,
        HintTalismanSquare = 40,
        HintBoardBathRoom = 41,
        HintGroungHole = 42,
        HintVendingLodge = 43,
        HintDirtLodge = 44,
        HintBathLodge = 45,
        HintTalismanCIrcle = 46,
        HintTalismanSquareChest = 47,
        HintTalismanCircleChest = 48,
        // Never recorded, so the track never moves past it.
        HintGateLodge = 49,
        Max = 50,
    };

    static const char* ClassName() { return "Hint"; }
    static void Describe(ClassBuilder<Hint>& c);

    // Set on creation; callers hold their own `hint` reference instead.
    static Hint* instance;

    // The message objects by hint number; they start hidden.
    std::vector<GameObject*> hints;
    // Four more entries than hint numbers; 50 to 53 are never set, so the walk of Hintshow
    // ends at 50 at the latest.
    std::array<bool, 54> Clearhint{};
    // After Hintshow, the number of the message shown.
    int m = 0;

    ~Hint() override;
    void Awake() override;

    // Marks the checkpoint cleared and stores it, every time it is called.
    void Checkpoint(int hintnumber);
    // Hides the messages of the cleared steps before the first step not cleared and shows that
    // step's message.
    void Hintshow();
};

// Member names for scene fields and script arguments; Max is not among them.
const EnumInfo& DescribeEnum(Hint::HintFlag);
