/*
 * Registers the wheel type that DoorLodgePanel's lock is built on.
 */
#include "Scripts/Gimmick/Lodge/DoorLodgeNumber.h"

void DoorLodgeNumber::Describe(ClassBuilder<DoorLodgeNumber>& c) {
    DescribeWheel(c);
}
REGISTER_CLASS(DoorLodgeNumber)
