#pragma once

#include <cstdint>

#include "platform/Behaviour.h"

struct EnumInfo;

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
};

// Member names for scene fields and script arguments; Max is not among them.
const EnumInfo& DescribeEnum(Hint::HintFlag);
