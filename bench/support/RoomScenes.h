#pragma once

#include <string>

// The scenes the frame benchmarks draw, at 390x844 from one camera:
//   Lodge: ten furnished rooms of 100 boxes each (floor, walls, furniture and small parts),
//          seen from a viewpoint in one of them, as the game's world is laid out.
//   LodgePatterned: the same rooms dressed as the lodge is: patterned floors, walls and
//          furniture, a lamp's point light in each room and contact shades under furniture.
//   Cloud: 1,000 boxes scattered in front of the camera, a stress case with heavy overdraw.
//   Showroom: the reference room corner of assets/scenes/Showroom.json.
// interface adds a full interface (item box of icons, buttons, labels, a message panel and
// the fade overlay at that alpha).
enum class Layout { None, Lodge, LodgePatterned, Cloud, Showroom };

std::string RoomScene(Layout layout, bool interface, float fade);
std::string ShowroomText();
