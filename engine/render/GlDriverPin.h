#pragma once

// Keeps every library loaded so far (the GL driver that a context just brought in, with what
// it pulls along) mapped until the process exits. Mesa's software driver keeps allocations in
// its own globals and never frees them when it is unloaded: kept mapped, they stay reachable,
// so leak checks only report leaks that are ours, and opening a context again does not load
// the driver again. Call it once a context is up.
void KeepGlDriverLoaded();
