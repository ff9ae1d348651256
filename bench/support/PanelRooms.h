#pragma once

#include <string>

// A synthetic scene for the load benchmarks: rooms of 20 objects (the room and 19 children),
// each room with 5 panels whose fields are the kinds the game's panels carry (a reference to
// an object further on, a list of labels, a sound, two bindings) and 14 props with a renderer
// and a collider. `objects` is rounded up to whole rooms.
std::string PanelRooms(int objects);
