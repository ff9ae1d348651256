/*
 * Registers the wheel type that FireplacePanel's lock is built on.
 */
#include "Scripts/Gimmick/Lodge/FireplaceNumber.h"

void FireplaceNumber::Describe(ClassBuilder<FireplaceNumber>& c) {
    DescribeWheel(c);
}
REGISTER_CLASS(FireplaceNumber)
