/*
 * Builds a scene as JSON text, room by room, and registers the behaviour class which that text
 * names. Each reference is written as an absolute path such as "/Room3/Obj7", so it has to match
 * the room and child names given in the same loops.
 */
#include "bench/support/PanelRooms.h"

#include <sstream>
#include <vector>

#include "platform/Registry.h"
#include "platform/Text.h"

namespace {

// A behaviour with the kinds of fields the game's panels carry: references, a list, a binding.
class BenchPanel : public Behaviour {
  public:
    static const char* ClassName() { return "BenchPanel"; }
    // These strings are the keys PanelRooms writes, and "Press" is the second half of its
    // "BenchPanel.Press" call; change both sides together.
    static void Describe(ClassBuilder<BenchPanel>& c) {
        c.Field("value", &BenchPanel::value);
        c.Field("door", &BenchPanel::door);
        c.Field("labels", &BenchPanel::labels);
        c.Field("pushButton", &BenchPanel::pushButton);
        c.Field("ClearedAction", &BenchPanel::ClearedAction);
        c.Operation("Press", &BenchPanel::Press);
    }
    int value = 0;
    GameObject* door = nullptr;
    std::vector<Text*> labels;
    SoundCue pushButton;
    EventList ClearedAction;
    int awakeCount = 0, startCount = 0;
    void Awake() override { ++awakeCount; }
    void Start() override { ++startCount; }
    void Press(int v) { value += v; }
};
REGISTER_CLASS(BenchPanel)

}  // namespace

std::string PanelRooms(int objects) {
    std::ostringstream s;
    s << "{\"objects\": [\n";
    // The test is on the room's first object, so 2,000 gives 100 rooms, 2,001 gives 101, and zero
    // or less gives an empty list.
    for (int room = 0; room * 20 < objects; ++room) {
        std::string r = "/Room" + std::to_string(room);
        s << (room ? ",\n" : "") << "{\"name\": \"Room" << room << "\", \"children\": [\n";
        for (int i = 0; i < 19; ++i) {
            s << (i ? ",\n" : "") << "{\"name\": \"Obj" << i << "\", \"position\": [" << i
              << ", 0, " << room << "], \"rotation\": [0, " << i * 10 << ", 0], \"components\": [";
            // Children 0 to 4 are panels. Panel 2 of room 3 has /Room3/Obj7 as its door, Obj0 and
            // itself as labels, and bindings that press itself with 1 and switch Obj7 off. The
            // doors are thus props 5 to 9, written later in the same room.
            if (i < 5) {
                s << "{\"class\": \"Text\", \"text\": \"" << i << "\"},"
                  << "{\"class\": \"BenchPanel\", \"value\": " << i << ", \"door\": \"" << r
                  << "/Obj" << (i + 5) << "\", \"labels\": [\"" << r << "/Obj0\", \"" << r << "/Obj"
                  << i << "\"], \"pushButton\": \"click\", \"ClearedAction\": [{\"target\": \"" << r
                  << "/Obj" << i
                  << "\", \"call\": \"BenchPanel.Press\", \"arg\": 1}, {\"target\": \"" << r
                  << "/Obj" << (i + 5)
                  << "\", \"call\": \"GameObject.SetActive\", \"arg\": false}]}";
            } else {
                s << "{\"class\": \"MeshRenderer\", \"size\": [1, 0.5, 1], \"color\": \"#a08060\"},"
                  << "{\"class\": \"BoxCollider\", \"enabled\": " << (i % 2 ? "true" : "false")
                  << "}";
            }
            s << "]}";
        }
        s << "]}";
    }
    s << "\n]}\n";
    return s.str();
}
