/*
 * Registers the left cupboard's wheel, with its bindings supplied by DescribeWheel.
 */
#include "Scripts/Gimmick/Lodge/CupboardLeftNumber.h"

void CupboardLeftNumber::Describe(ClassBuilder<CupboardLeftNumber>& c) {
    DescribeWheel(c);
}
REGISTER_CLASS(CupboardLeftNumber)
