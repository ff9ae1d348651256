/*
 * Loads scene, template and data text through the engine and checks what comes out: the built
 * objects and their field values, or the wording and position of a refusal. The in-process tests
 * hand text to an EngineFixture, with the probe behaviours registered here as loading targets,
 * then read the probes' fields or invoke their event lists. The command tests write files to a
 * temporary folder, run the program on them and compare exit status, output and error text. Many
 * expectations hold whole messages or exact lines and columns, so the spacing inside the JSON
 * literals is part of the test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <filesystem>
#include <fstream>

#include "platform/Animation.h"
#include "platform/BoxCollider.h"
#include "platform/Clickable.h"
#include "platform/CylinderRenderer.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "support/EngineFixture.h"
#include "support/ScriptRun.h"

namespace {

enum class Shade : std::int32_t { Light, Dark, Max };
// The parameter has no name because only its type matters: it selects this overload for Shade
// among the descriptions of other enums.
const EnumInfo& DescribeEnum(Shade) {
    // The names must stand in the order of the enumerators, because a name's index is its value:
    // "Dark" at index 1 is Shade::Dark. The leading "Shade" is the name that refusals quote, as in
    // "Pink" is not a member of Shade. The static gives one description for the whole run, so the
    // returned reference stays valid.
    static const EnumInfo info{"Shade", {"Light", "Dark", "Max"}};
    return info;
}

// A behaviour with one field of every kind the loader has to check.
class LoaderProbe : public Behaviour {
  public:
    // This text is what a scene writes after "class", what stands before the dot in a call such as
    // "LoaderProbe.Add", and what the expected messages quote. Renaming it means changing the
    // scenes and messages below.
    static const char* ClassName() { return "LoaderProbe"; }
    // Lists what a scene may set or call on the probe. A member left out here cannot be reached
    // from a file: "colour" is refused as an unknown field, and "LoaderProbe.Fly" as an operation
    // the class does not have.
    static void Describe(ClassBuilder<LoaderProbe>& c) {
        c.Field("count", &LoaderProbe::count);
        c.Field("speed", &LoaderProbe::speed);
        c.Field("label", &LoaderProbe::label);
        c.Field("shade", &LoaderProbe::shade);
        // Without a "target" the component is refused with "missing required field of
        // LoaderProbe". That is why SceneWith writes one into each probe it makes, while the other
        // fields may be left out and keep their initial values.
        c.Field("target", &LoaderProbe::target).Required();
        c.Field("texts", &LoaderProbe::texts);
        c.Field("cue", &LoaderProbe::cue);
        // Holds bindings of target, call and argument. They are checked while loading, so a wrong
        // operation or argument is reported then, and they run only when the list is invoked.
        c.Field("onDone", &LoaderProbe::onDone);
        // The argument a binding must give follows from the method's parameter: Add wants an
        // integer, Paint a Shade member by name, Light true or false, SetSpeed a float, and Reset
        // refuses to be given one at all.
        c.Operation("Add", &LoaderProbe::Add);
        c.Operation("Paint", &LoaderProbe::Paint);
        c.Operation("Reset", &LoaderProbe::Reset);
        c.Operation("Light", &LoaderProbe::Light);
        c.Operation("SetSpeed", &LoaderProbe::SetSpeed);
    }
    int count = 0;
    float speed = 0;
    std::string label;
    Shade shade = Shade::Light;
    // Written in the file as an object's path. The loader turns the path into a pointer to the
    // built object, so the tests compare it with the address the fixture finds under the same
    // path.
    GameObject* target = nullptr;
    // Also written as object paths, but each entry ends up pointing at the Text component of the
    // named object. An object that has no Text is refused, with the index of the entry in the
    // message.
    std::vector<Text*> texts;
    SoundCue cue;
    EventList onDone;
    // Not listed in Describe, so a scene cannot set it. It keeps the order of the calls as well as
    // their values, which a single flag would lose.
    std::vector<bool> lights;  // each Light call's argument

    void Add(int n) { count += n; }
    // Inside this class the name Light means this method, not the engine's Light component.
    // Shade::Light is not affected, since the enumerators of an enum class are reached only
    // through its name.
    void Light(bool on) { lights.push_back(on); }
    void SetSpeed(float s) { speed = s; }
    void Paint(Shade s) { shade = s; }
    void Reset() { count = 0; }
};
// Makes the class known to the registry under its ClassName. Without this line a scene that names
// LoaderProbe would be refused as using an unknown class, and a name already taken by another
// class would be refused by the registry.
REGISTER_CLASS(LoaderProbe)

// Names a template, as the item catalogue names its zoom objects.
class LampMaker : public Behaviour {
  public:
    static const char* ClassName() { return "LampMaker"; }
    // The field is given as a template's name, for example "Lamp", and the test further down reads
    // it back through lamp.name.
    static void Describe(ClassBuilder<LampMaker>& c) { c.Field("lamp", &LampMaker::lamp); }
    Template lamp;
};
REGISTER_CLASS(LampMaker)

// One scene, with PROBE replaced by the probe's fields.
std::string SceneWith(const std::string& probeFields, const std::string& extraObjects = "") {
    return R"({"objects": [
  {"name": "Sign", "components": [{"class": "Text", "text": "hi"}]},
  {"name": "Probe", "components": [{"class": "LoaderProbe", "target": "/Sign")" +
           (probeFields.empty() ? "" : ", " + probeFields) + "}]}" + extraObjects + "]}";
}

TEST(SceneLoader, ResolvesFieldsReferencesAndBindings) {
    EngineFixture f;
    // The three bindings cover an integer, an enum member given by name and a call on the object
    // itself, for which "GameObject" stands in the place of a component class. "/Sign" is listed
    // twice in texts to show that duplicates are kept.
    f.Load(SceneWith(
        R"("count": 3, "speed": 2.5, "label": "x", "shade": "Dark", "texts": ["/Sign", "/Sign"],
        "cue": "click", "onDone": [{"target": "/Probe", "call": "LoaderProbe.Add", "arg": 4},
                                   {"target": "/Probe", "call": "LoaderProbe.Paint", "arg": "Light"},
                                   {"target": "/Sign", "call": "GameObject.SetActive", "arg": false}])"));
    // The values are read before the event list is invoked, since the bindings change both count
    // and shade.
    auto* probe = f.Object("/Probe").GetComponent<LoaderProbe>();
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->shade, Shade::Dark);
    EXPECT_EQ(probe->target, &f.Object("/Sign"));
    // An ASSERT, because the next line indexes the second element and must not run on a shorter
    // list.
    ASSERT_EQ(probe->texts.size(), 2u);
    EXPECT_EQ(probe->texts[1]->text, "hi");
    EXPECT_EQ(probe->cue.name, "click");

    // Runs the bindings in the file's order: Add(4) takes count from 3 to 7, Paint("Light") turns
    // the shade back from Dark, and SetActive(false) switches off /Sign.
    probe->onDone.Invoke();
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->shade, Shade::Light);
    EXPECT_FALSE(f.Object("/Sign").ActiveSelf());
}

// A true-or-false argument may be written as 1 or 0, as in the editor's files; a float may be
// as large as a float goes.
TEST(SceneLoader, BindingArgumentsReadAtTheEdgesOfTheirKinds) {
    EngineFixture f;
    f.Load(SceneWith(
        R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Light", "arg": true},
                      {"target": "/Probe", "call": "LoaderProbe.Light", "arg": 0},
                      {"target": "/Probe", "call": "LoaderProbe.Light", "arg": 1},
                      {"target": "/Probe", "call": "LoaderProbe.Light", "arg": false},
                      {"target": "/Probe", "call": "LoaderProbe.SetSpeed",
                       "arg": -3.4028234663852886e38}])"));
    auto* probe = f.Object("/Probe").GetComponent<LoaderProbe>();
    probe->onDone.Invoke();
    // The arguments true, 0, 1 and false must arrive as true, false, true and false, in that
    // order. Comparing the whole list also catches a call that was dropped or made twice.
    EXPECT_EQ(probe->lights, (std::vector<bool>{true, false, true, false}));
    // Compared exactly, not nearly: the double in the file has the same value as -FLT_MAX, so
    // turning it into a float must neither round it nor refuse it.
    EXPECT_EQ(probe->speed, -FLT_MAX);
}

// A behaviour whose reference must be set: the loader may read a component before the
// object it names is built, and must neither refuse it for that nor keep the unset value.
class PointerProbe : public Behaviour {
  public:
    static const char* ClassName() { return "PointerProbe"; }
    static void Describe(ClassBuilder<PointerProbe>& c) {
        // Check runs NotNull on the field's value. If it ran while the pointer still waited for an
        // object further down the file, a good scene would be refused, so the cases below name
        // objects both before and after the probe.
        c.Field("target", &PointerProbe::target).Check(NotNull);
        c.Field("texts", &PointerProbe::texts);
        c.Field("onDone", &PointerProbe::onDone);
    }
    // Gives back the complaint when the pointer is null. The parameter is a reference to a
    // constant pointer, the const form of the field's own type.
    static std::string NotNull(GameObject* const& o) { return o ? "" : "names no object"; }
    GameObject* target = nullptr;
    std::vector<Text*> texts;
    EventList onDone;
};
REGISTER_CLASS(PointerProbe)

TEST(SceneLoader, ReferencesResolveWhereverTheNamedObjectStandsInTheFile) {
    // The probe sits at /Room/Probe; each case names an object somewhere else in the tree.
    struct Case {
        // Only labels the case in a failure report; it takes no part in the scene.
        const char* where;
        // Used three times in the probe, as target, as the entry of texts and as the target of the
        // binding, so the three kinds of reference are tried from the same place. An object named
        // here needs a Text of its own, or the texts entry would not resolve.
        const char* path;
    } cases[] = {
        {"a root before", "/Before"},
        {"a root after", "/After"},
        {"its own child", "/Room/Probe/Inner"},
        {"its parent", "/Room"},
        {"itself", "/Room/Probe"},
        {"a later sibling's child", "/Room/Later/Deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string text = R"({"class": "Text", "text": "t"})";
        const std::string probe = std::string(R"({"class": "PointerProbe", "target": ")") + c.path +
                                  R"(", "texts": [")" + c.path + R"("], "onDone": [{"target": ")" +
                                  c.path + R"(", "call": "GameObject.SetActive", "arg": false}]})";
        // Each case gets its own engine, because invoking the binding switches off the named
        // object and would colour the next case.
        EngineFixture f;
        // The tree is the same in each case and only the path inside the probe changes. Later
        // itself carries no components; the case that goes through it names its child Deep.
        f.Load(R"({"objects": [
  {"name": "Before", "components": [)" +
               text + R"(]},
  {"name": "Room", "components": [)" +
               text + R"(], "children": [
    {"name": "Probe", "components": [)" +
               text + ", " + probe + R"(], "children": [
      {"name": "Inner", "components": [)" +
               text + R"(]}]},
    {"name": "Later", "children": [{"name": "Deep", "components": [)" +
               text + R"(]}]}]},
  {"name": "After", "components": [)" +
               text + R"(]}]})");
        auto* p = f.Object("/Room/Probe").GetComponent<PointerProbe>();
        GameObject& named = f.Object(c.path);
        EXPECT_EQ(p->target, &named);
        ASSERT_EQ(p->texts.size(), 1u);
        EXPECT_EQ(p->texts[0], named.GetComponent<Text>());
        // In the "itself" case the probe switches off the very object it sits on, from within its
        // own event list. In the others it reaches a parent, a child or an object in another
        // branch.
        p->onDone.Invoke();
        EXPECT_FALSE(named.ActiveSelf());
    }
}

TEST(SceneLoader, BrokenInputIsRefusedWithAMessageNamingFileObjectAndField) {
    struct Case {
        // More than a label: a name starting with "syntax" or "error after" makes the loop below
        // compare only the start of the message. A new case named that way is checked less
        // strictly than the rest.
        const char* name;
        // The whole scene as the loader receives it. Refusals call it test.json, the name under
        // which the fixture loads text.
        std::string text;
        std::string message;  // the whole message, or its start for syntax errors
    };
    const Case cases[] = {
        {"syntax error with line and column", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}",
         "test.json:2:16: syntax error"},
        {"unknown class", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
         "test.json: /A: components[0]: unknown class \"Nope\""},
        {"a template's own path in a scene",
         R"({"objects": [{"name": "A", "components": [{"class": "Clickable", "onClick": [
             {"target": "./B", "call": "GameObject.SetActive", "arg": false}]}]}]})",
         "test.json: /A: Clickable.onClick[0].target: \".\" paths are only for templates"},
        // The objects are built as they are read; a fault of the text or of the top level
        // after them is still the one reported.
        {"syntax error after an object that cannot be built",
         R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}], "x": })",
         "test.json:1:70: syntax error: unexpected character '}'"},
        {"unknown top-level member after an object that cannot be built",
         R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}], "x": 1})",
         "test.json: /: x: unknown field"},
        {"unknown class after a clip it does not use",
         R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}], "clips": {}})",
         "test.json: /A: components[0]: unknown class \"Nope\""},
        {"unknown field", SceneWith(R"("colour": 3)"),
         "test.json: /Probe: LoaderProbe.colour: unknown field of LoaderProbe"},
        {"component without a class", R"({"objects": [{"name": "A", "components": [{}]}]})",
         "test.json: /A: components[0]: expected an object with a \"class\" name"},
        {"class that is not a name",
         R"({"objects": [{"name": "A", "components": [{"class": 3}]}]})",
         "test.json: /A: components[0]: expected an object with a \"class\" name"},
        {"unknown object field", R"({"objects": [{"name": "A", "visible": true}]})",
         "test.json: /A: visible: unknown field"},
        {"wrong type", SceneWith(R"("count": "three")"),
         "test.json: /Probe: LoaderProbe.count: expected an integer, got a string"},
        {"fraction for an integer", SceneWith(R"("count": 1.5)"),
         "test.json: /Probe: LoaderProbe.count: expected an integer, got a number with a fraction"},
        {"unknown enum member", SceneWith(R"("shade": "Pink")"),
         "test.json: /Probe: LoaderProbe.shade: \"Pink\" is not a member of Shade"},
        {"unknown path", SceneWith(R"("texts": ["/Sign", "/Nowhere"])"),
         "test.json: /Probe: LoaderProbe.texts[1]: no object at path \"/Nowhere\""},
        {"reference to an object without the class", SceneWith(R"("texts": ["/Probe"])"),
         "test.json: /Probe: LoaderProbe.texts[0]: the object \"/Probe\" has no Text"},
        {"unknown asset", SceneWith(R"("cue": "kazoo")"),
         "test.json: /Probe: LoaderProbe.cue: unknown sound \"kazoo\""},
        {"missing required field",
         R"({"objects": [{"name": "P", "components": [{"class": "LoaderProbe"}]}]})",
         "test.json: /P: LoaderProbe.target: missing required field of LoaderProbe"},
        {"unknown operation",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Fly"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].call: LoaderProbe has no operation \"Fly\""},
        {"binding target without the class",
         SceneWith(R"("onDone": [{"target": "/Sign", "call": "LoaderProbe.Reset"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].target: the object \"/Sign\" has no "
         "LoaderProbe"},
        {"argument of the wrong type",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Add", "arg": "x"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: expected an integer, got a string"},
        {"argument naming no member",
         SceneWith(
             R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Paint", "arg": "Pink"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: \"Pink\" is not a member of Shade"},
        {"missing argument",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Add"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: Add needs an argument"},
        {"call without a class", SceneWith(R"("onDone": [{"target": "/Probe", "call": "Reset"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].call: expected \"Class.Operation\", got "
         "\"Reset\""},
        {"call of an unknown class",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "Prob.Reset"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].call: unknown class \"Prob\""},
        {"call that is not a name", SceneWith(R"("onDone": [{"target": "/Probe", "call": 7}])"),
         "test.json: /Probe: LoaderProbe.onDone[0]: missing required field \"call\" "
         "(\"Class.Operation\")"},
        {"binding without a target", SceneWith(R"("onDone": [{"call": "LoaderProbe.Reset"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0]: missing required field \"target\""},
        {"binding with a field of its own",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Reset", "when": 1}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].when: unknown field of a binding"},
        {"binding that is not an object", SceneWith(R"("onDone": ["LoaderProbe.Reset"])"),
         "test.json: /Probe: LoaderProbe.onDone[0]: expected {\"target\", \"call\", \"arg\"}, "
         "got a string"},
        {"true or false argument of 2",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Light", "arg": 2}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: expected true or false, got a number"},
        {"true or false argument of -1",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Light", "arg": -1}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: expected true or false, got a number"},
        {"true or false argument of a string",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Light", "arg": "on"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: expected true or false, got a string"},
        {"argument where none is taken",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Reset", "arg": 1}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: Reset takes no argument"},
        {"duplicate path", SceneWith("", R"(, {"name": "Sign"})"),
         "test.json: /Sign: name: another object already has this path"},
        {"missing name", R"({"objects": [{"components": []}]})",
         "test.json: /: objects[0]: missing required field \"name\""},
        {"no objects", R"({"things": []})", "test.json: /: things: unknown field"},
        {"record in place naming a class",
         R"({"objects": [{"name": "Db", "components": [{"class": "ItemDatabase",
             "ItemDatabaseEntity": {"class": "ItemDatabase", "items": []}}]}]})",
         "test.json: /Db: ItemDatabase.ItemDatabaseEntity.class: unknown field of "
         "ItemDatabaseEntity"},
        {"unknown data record",
         R"({"objects": [{"name": "Db", "components": [{"class": "ItemDatabase",
             "ItemDatabaseEntity": "Nope"}]}]})",
         "test.json: /Db: ItemDatabase.ItemDatabaseEntity: unknown data asset \"Nope\""},
        {"text over the limit",
         R"({"objects": [{"name": "A", "components": [{"class": "Text", "text": ")" +
             std::string(16385, 'x') + R"("}]}]})",
         "test.json: /A: Text.text: a text of 16385 bytes, over the limit of 16384"},
        {"text at the limit", SceneWith(R"("label": ")" + std::string(16384, 'x') + "\""), ""},
        {"name over the limit", R"({"objects": [{"name": ")" + std::string(16385, 'n') + "\"}]}",
         "test.json: /: objects[0].name: a text of 16385 bytes, over the limit of 16384"},
        {"integer above its range", SceneWith(R"("count": 2147483648)"),
         "test.json: /Probe: LoaderProbe.count: 2147483648 is outside the range of an integer "
         "(-2147483648 to 2147483647)"},
        {"integer at the bottom of its range", SceneWith(R"("count": -2147483648)"), ""},
        {"whole number past 64 bits for an integer", SceneWith(R"("count": -1e20)"),
         "test.json: /Probe: LoaderProbe.count: -1e+20 is outside the range of an integer "
         "(-2147483648 to 2147483647)"},
        {"binding argument outside its range",
         SceneWith(
             R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Add", "arg": 5000000000}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: 5000000000 is outside the range of an "
         "integer (-2147483648 to 2147483647)"},
        {"float outside its range",
         R"({"objects": [{"name": "A", "components": [{"class": "Text", "fontSize": 1e39}]}]})",
         "test.json: /A: Text.fontSize: 1e+39 is outside the range of a float (about 3.4e+38)"},
        {"vector element outside a float's range",
         R"({"objects": [{"name": "A", "position": [0, -4e38, 0]}]})",
         "test.json: /A: position[1]: -4e+38 is outside the range of a float (about 3.4e+38)"},
        {"position of two numbers", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
         "test.json: /A: position: expected [x, y, z], got an array"},
        {"position with a name in it", R"({"objects": [{"name": "A", "position": [1, "up", 2]}]})",
         "test.json: /A: position: expected [x, y, z], got an array"},
        {"rotation that is not an array", R"({"objects": [{"name": "A", "rotation": 90}]})",
         "test.json: /A: rotation: expected [x, y, z], got a number"},
        {"scale of four numbers", R"({"objects": [{"name": "A", "scale": [1, 1, 1, 1]}]})",
         "test.json: /A: scale: expected [x, y, z], got an array"},
        // The largest float is a float; the next number a double holds is not.
        {"the largest float",
         R"({"objects": [{"name": "A", "position": [3.4028234663852886e38, -3.4028234663852886e38, 0]}]})",
         ""},
        {"just past the largest float",
         R"({"objects": [{"name": "A", "position": [0, 0, -3.402823466385289e38]}]})",
         "test.json: /A: position[2]: -3.40282e+38 is outside the range of a float (about "
         "3.4e+38)"},
        {"binding argument just past the largest float",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.SetSpeed",
                                  "arg": 3.402823466385289e38}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: 3.40282e+38 is outside the range of a "
         "float (about 3.4e+38)"},
        {"syntax error: a number past a double's range", SceneWith(R"("speed": 1e999)"),
         "test.json:3:89: syntax error: number out of range"},
        {"invalid UTF-8 in a name", "{\"objects\": [{\"name\": \"Caf\xC3\"}]}",
         "test.json: /: objects[0].name: invalid UTF-8 at byte 3"},
        {"invalid UTF-8 in a text",
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"class\": \"Text\", "
         "\"text\": \"ok \xC0\xAF\"}]}]}",
         "test.json: /A: Text.text: invalid UTF-8 at byte 3"},
        {"byte-order mark before the scene", "\xEF\xBB\xBF" + SceneWith(""), ""},
        {"data record name too long for a path",
         R"({"objects": [{"name": "Db", "components": [{"class": "ItemDatabase",
             "ItemDatabaseEntity": ")" +
             std::string(5000, 'N') + R"("}]}]})",
         "test.json: /Db: ItemDatabase.ItemDatabaseEntity: unknown data asset \"" +
             std::string(5000, 'N') + "\""},
        {"template name too long for a path",
         R"({"objects": [{"name": "Db", "components": [{"class": "ItemDatabase",
             "ItemDatabaseEntity": {"items": [{"type": "Ball", "zoomPrefab": ")" +
             std::string(5000, 'T') + R"("}]}}]}]})",
         "test.json: /Db: ItemDatabase.ItemDatabaseEntity.items[0].zoomPrefab: unknown template "
         "\"" +
             std::string(5000, 'T') + "\""},
        {"template name cut short by a NUL",
         R"({"objects": [{"name": "Db", "components": [{"class": "ItemDatabase",
             "ItemDatabaseEntity": {"items": [{"type": "Ball", "zoomPrefab": "ZoomBall.json\u0000"}]}}]}]})",
         "test.json: /Db: ItemDatabase.ItemDatabaseEntity.items[0].zoomPrefab: unknown template "
         "\"ZoomBall.json\\u0000\""},
        {"quoted bytes made printable",
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"class\": \"No\\u0007\xFFpe\"}]}]}",
         "test.json: /A: components[0]: unknown class \"No\\u0007\\xffpe\""},
        {"cylinder with too few sides",
         R"({"objects": [{"name": "Can", "components": [{"class": "CylinderRenderer", "segments": 2}]}]})",
         "test.json: /Can: CylinderRenderer.segments: must be from 3 to 64"},
        {"wedge of no height",
         R"({"objects": [{"name": "Roof", "components": [{"class": "WedgeRenderer", "size": [2, 0, 1]}]}]})",
         "test.json: /Roof: WedgeRenderer.size: every side must be above 0"},
        {"cylinder collider turned inside out",
         R"({"objects": [{"name": "Can", "components": [{"class": "CylinderCollider", "size": [-1, 1, 1]}]}]})",
         "test.json: /Can: CylinderCollider.size: every side must be above 0"},
        {"flat wedge collider",
         R"({"objects": [{"name": "Ramp", "components": [{"class": "WedgeCollider", "size": [1, 1, 0]}]}]})",
         "test.json: /Ramp: WedgeCollider.size: every side must be above 0"},
        {"unknown surface",
         R"({"objects": [{"name": "Wall", "components": [{"class": "MeshRenderer", "surface": "Marble"}]}]})",
         "test.json: /Wall: MeshRenderer.surface: unknown surface \"Marble\""},
        {"a picture is not a surface",
         R"({"objects": [{"name": "Wall", "components": [{"class": "MeshRenderer", "surface": "Key"}]}]})",
         "test.json: /Wall: MeshRenderer.surface: unknown surface \"Key\""},
        {"glow past full",
         R"({"objects": [{"name": "Lamp", "components": [{"class": "CylinderRenderer", "glow": 1.5}]}]})",
         "test.json: /Lamp: CylinderRenderer.glow: must be from 0 to 1"},
        {"light of an unknown kind",
         R"({"objects": [{"name": "Sun", "components": [{"class": "Light", "type": "Spot"}]}]})",
         "test.json: /Sun: Light.type: \"Spot\" is not a member of LightType"},
        {"negative light",
         R"({"objects": [{"name": "Sun", "components": [{"class": "Light", "intensity": -1}]}]})",
         "test.json: /Sun: Light.intensity: must not be below 0"},
        {"point light that reaches nothing",
         R"({"objects": [{"name": "Lamp", "components": [{"class": "Light", "type": "Point", "range": 0}]}]})",
         "test.json: /Lamp: Light.range: must be above 0"},
        {"contact shade darker than black",
         R"({"objects": [{"name": "Sofa", "components": [{"class": "ContactShade", "strength": 1.5}]}]})",
         "test.json: /Sofa: ContactShade.strength: must be from 0 to 1"},
        {"contact shade reaching inwards",
         R"({"objects": [{"name": "Sofa", "components": [{"class": "ContactShade", "spread": -0.1}]}]})",
         "test.json: /Sofa: ContactShade.spread: must not be below 0"},
        {"colour name not in the palette",
         R"({"objects": [{"name": "Sign", "components": [{"class": "Text", "color": "Inky"}]}]})",
         "test.json: /Sign: Text.color: unknown colour \"Inky\" (neither \"#rrggbb\", "
         "\"#rrggbbaa\" nor a name in the palette)"},
        {"data record outside the data folder",
         R"({"objects": [{"name": "Db", "components": [{"class": "ItemDatabase",
             "ItemDatabaseEntity": "../scenes/Main"}]}]})",
         "test.json: /Db: ItemDatabase.ItemDatabaseEntity: bad data asset name "
         "\"../scenes/Main\""},
        {"clip moving an object that is not there",
         R"({"clips": {"Open": {"tracks": [{"path": "Lid", "property": "rotation",
             "keys": [[0, [0, 0, 0]], [1, [-90, 0, 0]]]}]}},
             "objects": [{"name": "Chest", "components": [{"class": "Animation", "clip": "Open"}]}]})",
         "test.json: /Chest: Animation.clip: clip \"Open\" tracks[0] moves \"Lid\", but there is "
         "no object at \"/Chest/Lid\""},
        {"clip naming a property that is not there",
         R"({"clips": {"Open": {"tracks": [{"path": "Lid", "property": "colour",
             "keys": [[0, [0, 0, 0]]]}]}}, "objects": []})",
         "test.json: /: clips.Open.tracks[0].property: unknown property \"colour\" (position, "
         "rotation, scale or active)"},
        {"unknown clip",
         R"({"objects": [{"name": "Chest", "components": [{"class": "Animation", "clip": "Nope"}]}]})",
         "test.json: /Chest: Animation.clip: unknown clip \"Nope\""},
        {"error after a comment of several lines",
         "{\"objects\": [ /* one\n two */ {\"name\": \"A\" \"x\"}]}",
         "test.json:2:22: syntax error"},
        {"kept object that is not a root",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "keepOnLoad": true}]}]})",
         "test.json: /A/B: keepOnLoad: only a root object is kept across scene loads; this one "
         "is under /A"},
        {"two graphics on one object",
         R"({"objects": [{"name": "Sign", "components": [{"class": "RectTransform"},
             {"class": "Image"}, {"class": "Text", "text": "Exit"}]}]})",
         "test.json: /Sign: components[2]: Text on an object that has a Image: only one of them "
         "would be drawn; put it on a child"},
        {"cylinder of two segments",
         R"({"objects": [{"name": "Log", "components": [{"class": "CylinderRenderer", "segments": 2}]}]})",
         "test.json: /Log: CylinderRenderer.segments: must be from 3 to 64"},
        {"cylinder of 65 segments",
         R"({"objects": [{"name": "Log", "components": [{"class": "CylinderRenderer", "segments": 65}]}]})",
         "test.json: /Log: CylinderRenderer.segments: must be from 3 to 64"},
        {"state machine starting in a state it does not have",
         R"({"clips": {"Shut": {"tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]]]}]}},
             "objects": [{"name": "Plate", "components": [{"class": "Animator",
               "states": [{"name": "Shut", "clip": "Shut"}], "startState": "Open"}]}]})",
         "test.json: /Plate: Animator.startState: no state is named \"Open\""},
    };
    // A new engine for each case, so that nothing a former case managed to load, such as an object
    // path, can affect the next result.
    for (const auto& c : cases) {
        EngineFixture f;
        std::string error = f.LoadError(c.text);
        // Syntax errors end in detail that the cases need not spell out, so these compare the
        // start only. The name is wrapped in a std::string because starts_with is a member of that
        // class and not of a plain character pointer.
        if (std::string(c.name).starts_with("syntax") ||
            std::string(c.name).starts_with("error after")) {
            EXPECT_TRUE(error.starts_with(c.message)) << c.name << ": " << error;
        } else {
            // The whole text must match, so extra words after an expected message fail the case
            // too. Cases that expect no refusal go through here as well.
            EXPECT_EQ(error, c.message) << c.name;
        }
    }
}

TEST(SceneLoader, ShapesSurfacesLightsAndPaletteColoursLoadAsWritten) {
    EngineFixture f;
    // "/Glow" leaves out the light's type and gives three channels, "/Veil" gives four, and
    // "/Lamp" names a palette colour, so the three ways of writing a colour are loaded side by
    // side in one scene.
    f.Load(R"({"objects": [
      {"name": "Can", "components": [
        {"class": "CylinderRenderer", "size": [0.2, 0.4, 0.2], "segments": 12, "surface": "BrushedSteel",
         "surfaceTint": "AmberLight", "glow": 0.25},
        {"class": "CylinderCollider", "size": [0.2, 0.4, 0.2]},
        {"class": "ContactShade", "strength": 0.4, "spread": 0.05}]},
      {"name": "Lamp", "components": [{"class": "Light", "type": "Point", "color": "Cream", "range": 3}]},
      {"name": "Glow", "components": [{"class": "Light", "color": [0.25, 0.5, 0.75]}]},
      {"name": "Veil", "components": [{"class": "Light", "color": [0.1, 0.2, 0.3, 0.4]}]}]})");
    auto* can = f.Object("/Can").GetComponent<CylinderRenderer>();
    ASSERT_NE(can, nullptr);
    EXPECT_EQ(can->segments, 12);
    EXPECT_EQ(can->surface.name, "BrushedSteel");
    EXPECT_FLOAT_EQ(can->glow, 0.25f);
    // Palette names are the palette's colours: AmberLight is #f8d488, Cream #f7eedb.
    EXPECT_NEAR(can->surfaceTint.g, 0xd4 / 255.0f, 1e-6);
    auto* lamp = f.Object("/Lamp").GetComponent<Light>();
    EXPECT_EQ(lamp->type, LightType::Point);
    // The blue channel of #f7eedb is 0xdb, or 219, and 219 / 255 is about 0.859.
    EXPECT_NEAR(lamp->color.b, 0xdb / 255.0f, 1e-6);
    // A colour may also be written as its channels, with or without alpha.
    EXPECT_EQ(f.Object("/Glow").GetComponent<Light>()->color, glm::vec4(0.25f, 0.5f, 0.75f, 1.0f));
    // The fourth number is taken as alpha. With only three, as for "/Glow" above, alpha comes out
    // as 1.
    EXPECT_EQ(f.Object("/Veil").GetComponent<Light>()->color, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    // The game's code finds the new shapes as the mesh renderer and box collider it knows.
    EXPECT_EQ(f.Object("/Can").GetComponent<MeshRenderer>(), can);
    // No BoxCollider is written on /Can, so what is found here has to be its CylinderCollider,
    // looked up by the more general class.
    EXPECT_NE(f.Object("/Can").GetComponent<BoxCollider>(), nullptr);
}

TEST(SceneLoader, AFailedLoadLeavesTheRunningSceneUntouched) {
    EngineFixture f;
    f.Load(SceneWith(R"("count": 1)"));
    // The address is kept, not just the path: the broken scene has a /Probe as well, so finding an
    // object there would not show which of the two scenes is running.
    GameObject* before = &f.Object("/Probe");
    std::string dir = MakeTempDir();
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before LoadScene opens it. The string for count is what breaks the scene, and it
    // comes after /Sign has already been read.
    std::ofstream(dir + "/broken.json") << SceneWith(R"("count": "x")");
    std::string error;
    EXPECT_FALSE(f.engine().LoadScene(dir + "/broken.json", error));
    EXPECT_NE(error.find("LoaderProbe.count"), std::string::npos) << error;
    EXPECT_EQ(&f.Object("/Probe"), before);
    // One behaviour is the first scene's probe alone. A second one would mean that the half-built
    // scene had left its own probe behind in the engine's list.
    EXPECT_EQ(f.engine().Behaviours().size(), 1u);
    std::filesystem::remove_all(dir);
}

// A scene change to a folder or a pipe (one with no writer would block a plain open) fails at
// once with a message that says so.
TEST(SceneLoader, AScenePathThatIsNotARegularFileIsRefusedWithoutWaiting) {
    EngineFixture f;
    const std::string dir = MakeTempDir();
    std::filesystem::create_directory(dir + "/folder.json");
    // A pipe that nobody writes to. The creation is asserted, since without the pipe the case
    // would be answered as a file that does not exist.
    ASSERT_EQ(mkfifo((dir + "/pipe.json").c_str(), 0600), 0);
    // The expected messages contain the temporary folder's path, so they are built at run time and
    // held as strings.
    const std::pair<std::string, std::string> cases[] = {
        {dir + "/folder.json", dir + "/folder.json: not a regular file"},
        {dir + "/pipe.json", dir + "/pipe.json: not a regular file"},
        {dir + "/missing.json", dir + "/missing.json: no such scene file"},
    };
    for (const auto& [path, message] : cases) {
        std::string error;
        EXPECT_FALSE(f.engine().LoadScene(path, error)) << path;
        // The comparison covers the entire message, which has to begin with the path as given and
        // tell a wrong kind of file from an absent one.
        EXPECT_EQ(error, message);
    }
    std::filesystem::remove_all(dir);
}

TEST(SceneLoader, TemplatesBuildFreshCopiesWhoseReferencesPointIntoTheCopy) {
    EngineFixture f;
    // The "." in the binding stands for the root of the template, a form that an ordinary scene
    // object is refused for. It has to be resolved anew for each copy.
    f.Load(R"({
      "templates": {"Lamp": {"name": "Lamp", "components": [
          {"class": "BoxCollider"},
          {"class": "Clickable", "onClick": [{"target": ".", "call": "GameObject.SetActive", "arg": false}]}],
        "children": [{"name": "Bulb", "components": [{"class": "MeshRenderer"}]}]}},
      "objects": [{"name": "Maker", "components": [{"class": "Text"}]}]})");
    std::string error;
    // The template defined in the loaded scene is looked up through the engine's assets. The
    // pointer is used for both copies below, so making one must not use up the template.
    const TemplateAsset* t = f.engine().Assets().FindTemplate("Lamp", error);
    ASSERT_TRUE(t) << error;
    GameObject* a = f.engine().Instantiate(*t);
    GameObject* b = f.engine().Instantiate(*t);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Invokes the event list directly, so no mouse or camera is needed. Only the first copy may go
    // dark; if the path had been resolved once for the template, both bindings would share one
    // target.
    a->GetComponent<Clickable>()->onClick.Invoke();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf()) << "the copy's binding targets the copy";
    EXPECT_NE(b->FindChild("Bulb"), nullptr);
}

// A template is built when it is made, so a fault in it shows then: nothing is made, and the log
// says why rather than the game going on silently short of an object.
TEST(SceneLoader, ATemplateThatCannotBeBuiltMakesNothingAndSaysWhy) {
    EngineFixture f;
    f.Load(R"({"templates": {"Lamp": {"name": "Lamp", "components": [{"class": "NoSuchPart"}]}},
               "objects": []})");
    std::string error;
    // The lookup is expected to succeed although the template names an unknown class. The fault
    // comes to light only when Instantiate builds it.
    const TemplateAsset* t = f.engine().Assets().FindTemplate("Lamp", error);
    ASSERT_TRUE(t) << error;
    // The count is taken before the attempt, so the comparison after it shows that no partly built
    // object stays among the roots.
    const std::size_t roots = f.engine().Roots().size();
    EXPECT_EQ(f.engine().Instantiate(*t), nullptr);
    EXPECT_EQ(f.engine().Roots().size(), roots);
    // Must stop the test on failure, because back() on an empty log is undefined.
    ASSERT_FALSE(f.log.empty());
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the line starts with "error: ".
    EXPECT_EQ(f.log.back().rfind("error: ", 0), 0u) << f.log.back();
    EXPECT_NE(f.log.back().find("NoSuchPart"), std::string::npos) << f.log.back();
}

// The objects are built as the file is read; clips and templates given after them serve them
// as well as those given before.
TEST(SceneLoader, ClipsAndTemplatesServeTheObjectsWhereverTheFileGivesThem) {
    const std::string clips =
        R"("clips": {"Shut": {"tracks": [{"path": "Lid", "property": "scale",
                                          "keys": [[0, [1, 1, 1]]]}]}})";
    const std::string templates = R"("templates": {"Lamp": {"name": "Lamp"}})";
    // The Box uses both a clip and a template, and its clip moves "Lid", a child that follows in
    // the text after the component. So three things may still be unread when the Animation is met.
    const std::string objects = R"("objects": [
        {"name": "Before"},
        {"name": "Box", "components": [{"class": "Animation", "clip": "Shut"},
                                       {"class": "LampMaker", "lamp": "Lamp"}],
         "children": [{"name": "Lid"}]}])";
    // The objects come last, first and, twice, in the middle: once with only the clips still to
    // come and once with only the templates.
    const std::vector<std::string> orders[] = {
        {clips, templates, objects},
        {objects, clips, templates},
        {templates, objects, clips},
        {clips, objects, templates},
    };
    for (const auto& order : orders) {
        const std::string text = "{" + order[0] + ", " + order[1] + ", " + order[2] + "}";
        // The first twelve characters are enough to show which member opens the file, for instance
        // {"objects": with its trailing space.
        SCOPED_TRACE(text.substr(0, 12));
        EngineFixture f;
        f.Load(text);
        const auto* animation = f.Object("/Box").GetComponent<Animation>();
        EXPECT_EQ(animation->clip.name, "Shut");
        // One target for each track of the clip. The count is asserted before the element is read.
        ASSERT_EQ(animation->clip.targets.size(), 1u);
        // A track's path starts at the object that holds the Animation, so "Lid" on /Box means
        // /Box/Lid.
        EXPECT_EQ(animation->clip.targets[0], &f.Object("/Box/Lid"));
        EXPECT_EQ(f.Object("/Box").GetComponent<LampMaker>()->lamp.name, "Lamp");
        EXPECT_NE(f.engine().FindObject("/Before"), nullptr);
    }
}

// --check runs the same checks; every broken file makes it exit non-zero.
TEST(CheckCommand, ExitsNonZeroNamingTheFaultAndZeroForAGoodFile) {
    std::string dir = MakeTempDir();
    // Each file after the first is broken in a different way: class, syntax, path, text length,
    // float range, number range, encoding and the absence of "objects". Each is kept to one fault
    // so that the position can be checked exactly.
    const std::pair<const char*, std::string> files[] = {
        {"good.json",
         R"({"objects": [{"name": "A", "components": [{"class": "BoxCollider", "enabled": false}]}]})"},
        {"bad-class.json", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})"},
        {"bad-syntax.json", "{\"objects\": [\n}"},
        {"bad-path.json",
         R"({"objects": [{"name": "A", "components": [{"class": "Canvas", "renderCamera": "/Cam"}]}]})"},
        {"long-label.json",
         R"({"objects": [{"name": "A", "components": [{"class": "Text", "text": ")" +
             std::string(20000, 'x') + R"("}]}]})"},
        {"big-size.json",
         R"({"objects": [{"name": "A", "components": [{"class": "Text", "fontSize": 1e39}]}]})"},
        {"huge-number.json", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})"},
        {"bad-utf8.json", "{\"objects\": [{\"name\": \"\xC0\xAF\"}]}"},
        {"not-a-scene.json", R"({"pictures": {"Ball": {}}})"},
    };
    for (const auto& [name, text] : files) std::ofstream(dir + "/" + name) << text;

    ScriptResult good = RunBinary({"--check", dir + "/good.json"});
    EXPECT_EQ(good.status, 0) << good.err;
    // A file that passes is answered with "ok", its path as given and a line end, and with nothing
    // else on standard output.
    EXPECT_EQ(good.out, "ok " + dir + "/good.json\n");

    // Each message is joined straight onto the file's path, hence the leading colon. The column is
    // that of the offending value: in bad-class.json the text "Nope" starts at character 53. A
    // file without "objects" has no single place to point at, so it gets no line or column.
    const std::pair<const char*, const char*> bad[] = {
        {"bad-class.json", ":1:53: object /A, field components[0]: unknown class \"Nope\""},
        {"bad-syntax.json", ":2:1: syntax error"},
        {"bad-path.json",
         ":1:79: object /A, field Canvas.renderCamera: no object at path \"/Cam\""},
        {"long-label.json",
         ":1:69: object /A, field Text.text: a text of 20000 bytes, over the limit of 16384"},
        {"big-size.json",
         ":1:73: object /A, field Text.fontSize: 1e+39 is outside the range of a float"},
        {"huge-number.json", ":1:41: syntax error: number out of range"},
        {"bad-utf8.json", ":1:23: object /, field objects[0].name: invalid UTF-8 at byte 0"},
        {"not-a-scene.json", ": not a scene file: it has no \"objects\""},
    };
    for (const auto& [name, message] : bad) {
        // The good file goes first, so status 1 shows that a passing file does not hide a failure
        // that comes after it.
        ScriptResult r = RunBinary({"--check", dir + "/good.json", dir + "/" + name});
        EXPECT_EQ(r.status, 1) << name;
        // A search rather than a comparison, because some of the expected texts stop before the
        // end of the line that is printed.
        EXPECT_NE(r.err.find(dir + "/" + name + message), std::string::npos)
            << name << ": " << r.err;
    }
    std::filesystem::remove_all(dir);
}

// --check goes on past a fault: every fault of a file, each where it stands (as compilers give
// theirs), in the file's order, a path resolved only at the end of the file among them.
TEST(CheckCommand, GivesEveryFaultOfAFileWithItsLineAndColumn) {
    const std::string dir = MakeTempDir();
    // Lines and columns are counted in this literal, so shifting a space or a line changes the
    // expected list. It holds nine faults, among them a second object named "A" and a last object
    // with no name.
    std::ofstream(dir + "/Faults.json") << R"({"objects": [
  {"name": "A", "visible": true,
   "components": [{"class": "Nope"}, {"class": "Text", "fontSize": "big"}]},
  {"name": "Probe", "components": [
    {"class": "Canvas", "renderCamera": "/Cam"},
    {"class": "Clickable", "onClick": [{"target": "/A", "call": "GameObject.Fly"},
                                       {"target": "/A", "call": "GameObject.SetActive"}]}],
   "children": [{"name": "Lamp", "position": [0, "up", 0]}]},
  {"name": "A"},
  {"components": []}
]})";
    ScriptResult r = RunBinary({"--check", dir + "/Faults.json"});
    EXPECT_EQ(r.status, 1);
    const std::string f = dir + "/Faults.json:";
    // The whole error text is compared, so the number and order of the faults are fixed as well. A
    // fault points at its value, as 2:28 does at true; where a value is absent, it points at the
    // opening brace of the thing that lacks it, as 10:3 does. The camera path at 5:41 is reported
    // between faults that are found earlier, although it can be resolved only after the last
    // object is read.
    EXPECT_EQ(
        r.err,
        f + "2:28: object /A, field visible: unknown field\n" + f +
            "3:29: object /A, field components[0]: unknown class \"Nope\"\n" + f +
            "3:68: object /A, field Text.fontSize: expected a number, got a string\n" + f +
            "5:41: object /Probe, field Canvas.renderCamera: no object at path \"/Cam\"\n" + f +
            "6:65: object /Probe, field Clickable.onClick[0].call: GameObject has no "
            "operation \"Fly\"\n" +
            f +
            "7:40: object /Probe, field Clickable.onClick[1].arg: SetActive needs an "
            "argument\n" +
            f + "8:46: object /Probe/Lamp, field position: expected [x, y, z], got an array\n" + f +
            "9:12: object /A, field name: another object already has this path\n" + f +
            "10:3: object /, field objects[3]: missing required field \"name\"\n");
    // A game that loads the file stops at its first fault, as ever.
    ScriptResult load = RunScript("scene " + dir + "/Faults.json\n");
    // A script that cannot load its scene ends with 2, whereas --check reports faults with 1.
    EXPECT_EQ(load.status, 2);
    // Only the first of the nine faults is given, behind the script's own line number and in the
    // loader's plain form, without line and column.
    EXPECT_EQ(load.err, "script:1: " + dir + "/Faults.json: /A: visible: unknown field\n");
    std::filesystem::remove_all(dir);
}

// Asset manifests that do not read stop the check before any file, naming the manifest.
TEST(CheckCommand, AManifestThatDoesNotReadFailsTheCheck) {
    const std::string assets = MakeTempDir();
    std::ofstream(assets + "/sounds.json") << "{";
    ScriptResult r =
        RunBinary({"--check", TestsDir() + "/Scripts/Flow/Title.json", "--assets", assets});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.starts_with(assets + "/sounds.json:1:2: syntax error")) << r.err;
    // No "ok" line may appear, which shows that the scene named on the command line was not passed
    // before the manifest stopped the run.
    EXPECT_EQ(r.out, "");
    std::filesystem::remove_all(assets);
}

// Paths that are not files: each a message naming the path, never a hang.
TEST(CheckCommand, RefusesWhatIsNotARegularFileAndAcceptsAByteOrderMark) {
    std::string dir = MakeTempDir();
    const std::string good =
        R"({"objects": [{"name": "A", "components": [{"class": "BoxCollider"}]}]})";
    // The three bytes are the UTF-8 byte-order mark. They are sent to the stream apart from the
    // scene, so good stays the plain text.
    std::ofstream(dir + "/bom.json") << "\xEF\xBB\xBF" << good;
    std::filesystem::create_directory(dir + "/folder.json");
    ASSERT_EQ(mkfifo((dir + "/pipe.json").c_str(), 0600), 0);

    ScriptResult bom = RunBinary({"--check", dir + "/bom.json"});
    EXPECT_EQ(bom.status, 0) << bom.err;
    // The folder and the pipe get the same answer, while a path with nothing behind it is told
    // apart from them.
    const std::pair<const char*, std::string> bad[] = {
        {"folder.json", ": not a regular file"},
        {"pipe.json", ": not a regular file"},
        {"missing.json", ": no such file"},
    };
    for (const auto& [name, message] : bad) {
        ScriptResult r = RunBinary({"--check", dir + "/" + name});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_TRUE(r.err.starts_with(dir + "/" + name + message)) << name << ": " << r.err;
    }
    // Every file is checked, and one bad file among them is enough for a failure.
    ScriptResult both = RunBinary({"--check", dir + "/folder.json", dir + "/bom.json"});
    EXPECT_EQ(both.status, 1);
    // The folder is named first and fails, yet the file after it still gets its "ok", so a failure
    // does not end the run early.
    EXPECT_EQ(both.out, "ok " + dir + "/bom.json\n");
    std::filesystem::remove_all(dir);
}

// A template is checked as a clone source and a data record as its class, where the asset
// folder keeps them; the same texts anywhere else are not scenes.
TEST(CheckCommand, ChecksTemplatesAndDataRecordsAsWhatTheyAre) {
    // A valid template, used three ways: as a case of its own, as the template that data records
    // name, and as the text that is refused when it lies outside the templates folder.
    const std::string lamp =
        R"({"name": "Lamp", "components": [{"class": "BoxCollider"}, {"class": "Clickable",
            "onClick": [{"target": ".", "call": "GameObject.SetActive", "arg": false}]}]})";
    struct Case {
        const char* name;
        // The place decides how the text is read: under templates/ as a clone source, under data/
        // as a record or plain values, and elsewhere as a scene. That is why the same lamp text
        // passes in one case and fails in another.
        std::string file;  // inside the assets folder
        std::string text;
        std::string message;  // "" when the file passes
    };
    // Positions are in the file under test. Faults at the top of a data record stand under "/",
    // since a record belongs to no object. ItemDatabaseEntity.json is held to the fields of that
    // class, while Shelf.json may use names of its own and only has to be readable: its trailing
    // comma is refused at column 16, where the closing brace stands.
    const Case cases[] = {
        {"template", "templates/Lamp.json", lamp, ""},
        {"broken template", "templates/Broken.json",
         R"({"name": "Broken", "children": [{"name": "Bulb", "components": [{"class": "Nope"}]}]})",
         ":1:75: object /Broken/Bulb, field components[0]: unknown class \"Nope\""},
        {"template that does not read", "templates/Torn.json", R"({"name": "Torn",)",
         ":1:17: syntax error: expected a member name in quotes"},
        {"template that is not an object", "templates/List.json", "[1, 2]",
         ":1:1: object /, field objects[0]: expected an object, got an array"},
        {"template reaching outside itself", "templates/Reach.json",
         R"({"name": "Reach", "components": [{"class": "Clickable",
             "onClick": [{"target": "./Nowhere", "call": "GameObject.SetActive", "arg": true}]}]})",
         ":2:37: object /Reach, field Clickable.onClick[0].target: no object at path "
         "\"./Nowhere\""},
        {"data record naming a template", "data/ItemDatabaseEntity.json",
         R"({"items": [{"type": "Ball", "zoomPrefab": "Lamp"}]})", ""},
        {"data record with a wrong member", "data/ItemDatabaseEntity.json",
         R"({"items": [{"type": "Ball"}, {"type": "Balloon"}]})",
         ":1:39: object /, field items[1].type: \"Balloon\" is not a member of Item.Type"},
        {"data record naming a missing template", "data/ItemDatabaseEntity.json",
         R"({"items": [{"type": "Ball", "zoomPrefab": "Nope"}]})",
         ":1:43: object /, field items[0].zoomPrefab: unknown template \"Nope\""},
        {"data record naming a class", "data/ItemDatabaseEntity.json",
         R"({"class": "ItemDatabase", "items": []})",
         ":1:11: object /, field class: unknown field of ItemDatabaseEntity"},
        {"configuration values", "data/Shelf.json", R"({"left": "oak", "right": "pine"})", ""},
        {"configuration values that do not read", "data/Shelf.json", R"({"left": "oak",})",
         ":1:16: syntax error"},
        {"template text outside the templates folder", "Lamp.json", lamp,
         ": not a scene file: it has no \"objects\""},
    };
    for (const auto& c : cases) {
        const std::string assets = MakeTempDir();
        // The folders must exist first, because an output stream does not create them and would
        // simply fail to open.
        std::filesystem::create_directories(assets + "/templates");
        std::filesystem::create_directories(assets + "/data");
        // Lamp.json is there in each case, so that a record naming "Lamp" can be resolved. It is
        // written before the case's own file, so a case that uses the same path replaces it.
        std::ofstream(assets + "/templates/Lamp.json") << lamp;
        std::ofstream(assets + "/" + c.file) << c.text;
        const std::string path = assets + "/" + c.file;
        // The --assets option points the program at this temporary folder, so that the templates
        // it finds are the ones written here and the path under test lies inside it.
        ScriptResult r = RunBinary({"--check", path, "--assets", assets});
        if (c.message.empty()) {
            EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
            EXPECT_EQ(r.out, "ok " + path + "\n") << c.name;
        } else {
            EXPECT_EQ(r.status, 1) << c.name;
            // Only the start is compared, as some of the syntax messages are given without their
            // endings. It also means that the expected fault has to be the first thing printed.
            EXPECT_TRUE(r.err.starts_with(path + c.message)) << c.name << ": " << r.err;
        }
        std::filesystem::remove_all(assets);
    }

    // A scene's own template of the same name does not stand in for the template file.
    const std::string assets = MakeTempDir();
    std::filesystem::create_directories(assets + "/templates");
    // The Lamp inside the scene is a good one and the file of the same name is made broken below,
    // so the result tells which of the two was checked.
    std::ofstream(assets + "/scene.json")
        << R"({"templates": {"Lamp": )" + lamp + R"(}, "objects": []})";
    std::ofstream(assets + "/templates/Lamp.json") << R"({"name": "Lamp", "colour": 1})";
    // The scene comes first, so its own Lamp has been read by the time the file is checked. If
    // that one were used in the file's place, the run would pass.
    ScriptResult r = RunBinary(
        {"--check", assets + "/scene.json", assets + "/templates/Lamp.json", "--assets", assets});
    EXPECT_EQ(r.status, 1);
    // Nothing may be printed for the scene before this. Column 28 is the value 1 that follows
    // "colour".
    EXPECT_TRUE(r.err.starts_with(
        assets + "/templates/Lamp.json:1:28: object /Lamp, field colour: unknown field"))
        << r.err;
    std::filesystem::remove_all(assets);
}

// A template named from a data record is built in full when the record is checked: a broken
// one fails the check, naming the template's own file.
TEST(CheckCommand, ARecordNamingABrokenTemplateFailsOnTheTemplate) {
    const std::string assets = MakeTempDir();
    std::filesystem::create_directories(assets + "/templates");
    std::filesystem::create_directories(assets + "/data");
    std::ofstream(assets + "/templates/Broken.json")
        << R"({"name": "Broken", "children": [{"name": "Bulb", "components": [{"class": "Nope"}]}]})";
    const std::string record = assets + "/data/ItemDatabaseEntity.json";
    std::ofstream(record) << R"({"items": [{"type": "Ball", "zoomPrefab": "Broken"}]})";
    // Only the record is named on the command line; the broken template is reached through its
    // zoomPrefab.
    ScriptResult r = RunBinary({"--check", record, "--assets", assets});
    EXPECT_EQ(r.status, 1);
    // Compared as a whole: one line, placed in the template's file where "Nope" starts at
    // character 75, with no second line blaming the record.
    EXPECT_EQ(r.err, assets +
                         "/templates/Broken.json:1:75: object /Broken/Bulb, field components[0]: "
                         "unknown class \"Nope\"\n");
    std::filesystem::remove_all(assets);
}

// A scene past the documented size is refused before it is read into memory, in one line.
TEST(SceneFileSize, AFileOverSixteenMebibytesIsRefusedNamingIt) {
    const std::string dir = MakeTempDir();
    const std::string big = dir + "/Big.json";
    {
        // The stream lives in its own block, so that the file is flushed and closed before the
        // program reads it. Binary mode keeps the byte count exact.
        std::ofstream out(big, std::ios::binary);
        out << R"({"objects": []})";
        // The scene text takes 15 bytes, so the padding is 16777216 - 15 spaces. Blanks after the
        // closing brace are allowed in JSON and leave the scene valid.
        out << std::string((16u << 20) - 15u, ' ');  // 16 MiB in all: still loads
    }
    ScriptResult fits = RunScript("scene " + big + "\nprint scene\n");
    EXPECT_EQ(fits.status, 0) << fits.err;
    // One more space makes 16777217 bytes, the smallest size over the limit. The text is still a
    // valid scene, so its size is the only ground for refusing it.
    std::ofstream(big, std::ios::binary | std::ios::app) << ' ';
    const std::string refused = big +
                                ": larger than 16 MiB (16777216 bytes), the most a scene, "
                                "template or data file may hold\n";
    ScriptResult scene = RunScript("scene " + big + "\nprint scene\n");
    EXPECT_EQ(scene.status, 2);
    // The script run puts its own position in front of the same sentence that --check prints bare,
    // so both share one expected text while their exit statuses differ, 2 and 1.
    EXPECT_EQ(scene.err, "script:1: " + refused);
    ScriptResult check = RunBinary({"--check", big});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.err, refused);
    std::filesystem::remove_all(dir);
}

}  // namespace
