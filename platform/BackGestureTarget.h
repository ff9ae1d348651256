#pragma once

#include <cstdint>

#include "platform/Component.h"

template <class T>
class ClassBuilder;
struct EnumInfo;

// What a layer of the screen is to the back gesture, closed first to last: a dialog (a panel,
// the menu, an advertisement), the zoom view, a close-up.
enum class BackLayer : std::int32_t { Dialog, Zoom, CloseUp };
const EnumInfo& DescribeEnum(BackLayer);

// On the button that closes a layer: the back gesture (the phone's back, Escape on desktop) taps
// it, as a player's finger would, while it is on screen. Of the buttons on screen the gesture
// takes the first layer's, and of one layer's the topmost; with none on screen it leaves the
// game.
class BackGestureTarget : public Component {
  public:
    static const char* ClassName() { return "BackGestureTarget"; }
    static void Describe(ClassBuilder<BackGestureTarget>& c);

    BackLayer layer = BackLayer::Dialog;
};
