#include "Scripts/Items/Item.h"

#include "platform/Registry.h"

const EnumInfo& DescribeEnum(Item::Type) {
    static const EnumInfo info{"Item.Type",
                               {"Ball",
                                "BitLodge",
                                "Cutter",
                                "CutterKnife",
                                "DriverBit",
                                "DriverLodge",
                                "GasBurner",
                                "GasCan",
                                "GasCanBurner",
                                "iPhone",
                                "Key",
                                "Knife",
                                "NipperLodge",
                                "Riffle",
                                "Scoop",
                                "SmartPhoneCharger",
                                "SpanaLodge",
                                "SplittingAxe",
                                "SSD",
                                "TalismanCircle",
                                "TalismanCircleLeft",
                                "TalismanCircleRight",
                                "TalismanSquare",
                                "TalismanSquareLeft",
                                "TalismanSquareRight",
                                "TVRemoteLodge",
                                "VacuumCleaner",
                                "Yen100"}};
    return info;
}
