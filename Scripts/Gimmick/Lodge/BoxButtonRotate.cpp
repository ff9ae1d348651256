/*
 * Registers the box lock's button, with its bindings supplied by DescribeButton.
 */
#include "Scripts/Gimmick/Lodge/BoxButtonRotate.h"

void BoxButtonRotate::Describe(ClassBuilder<BoxButtonRotate>& c) {
    DescribeButton(c);
}
REGISTER_CLASS(BoxButtonRotate)
