/*
 * Registers the small box's turning button, using the shared button description.
 */
#include "Scripts/Gimmick/Lodge/SmallBoxRotate.h"

void SmallBoxRotate::Describe(ClassBuilder<SmallBoxRotate>& c) {
    DescribeButton(c);
}
REGISTER_CLASS(SmallBoxRotate)
