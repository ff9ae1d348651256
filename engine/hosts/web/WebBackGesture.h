#pragma once

#include <sstream>

#include "engine/script/ScriptRunner.h"

class ScriptHost;

// The phone's back gesture or button as the game's own back: while a close-up is open (the
// camera's depth, as `print camera` answers it), the browser's back closes it through
// CameraManager.OnBack, exactly as the back button's binding does, and the player stays on the
// page. With no close-up open, back leaves the page as it always does.
class WebBackGesture {
  public:
    explicit WebBackGesture(ScriptHost& host) : runner_(host, out_, err_) {}
    // Before each frame's input: follows the depth and goes back where the player asked to.
    void Frame();

  private:
    int Depth();

    std::ostringstream out_, err_;
    ScriptRunner runner_;
};
