#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Clickable.h"
#include "platform/MeshRenderer.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "support/EngineFixture.h"
#include "support/ScriptRun.h"

namespace {

enum class Shade : std::int32_t { Light, Dark, Max };
const EnumInfo& DescribeEnum(Shade) {
    static const EnumInfo info{"Shade", {"Light", "Dark", "Max"}};
    return info;
}

// A behaviour with one field of every kind the loader has to check.
class LoaderProbe : public Behaviour {
  public:
    static const char* ClassName() { return "LoaderProbe"; }
    static void Describe(ClassBuilder<LoaderProbe>& c) {
        c.Field("count", &LoaderProbe::count);
        c.Field("speed", &LoaderProbe::speed);
        c.Field("label", &LoaderProbe::label);
        c.Field("shade", &LoaderProbe::shade);
        c.Field("target", &LoaderProbe::target).Required();
        c.Field("texts", &LoaderProbe::texts);
        c.Field("cue", &LoaderProbe::cue);
        c.Field("onDone", &LoaderProbe::onDone);
        c.Operation("Add", &LoaderProbe::Add);
        c.Operation("Paint", &LoaderProbe::Paint);
        c.Operation("Reset", &LoaderProbe::Reset);
    }
    int count = 0;
    float speed = 0;
    std::string label;
    Shade shade = Shade::Light;
    GameObject* target = nullptr;
    std::vector<Text*> texts;
    SoundCue cue;
    EventList onDone;

    void Add(int n) { count += n; }
    void Paint(Shade s) { shade = s; }
    void Reset() { count = 0; }
};
REGISTER_CLASS(LoaderProbe)

// One scene, with PROBE replaced by the probe's fields.
std::string SceneWith(const std::string& probeFields, const std::string& extraObjects = "") {
    return R"({"objects": [
  {"name": "Sign", "components": [{"class": "Text", "text": "hi"}]},
  {"name": "Probe", "components": [{"class": "LoaderProbe", "target": "/Sign")" +
           (probeFields.empty() ? "" : ", " + probeFields) + "}]}" + extraObjects + "]}";
}

TEST(SceneLoader, ResolvesFieldsReferencesAndBindings) {
    EngineFixture f;
    f.Load(SceneWith(
        R"("count": 3, "speed": 2.5, "label": "x", "shade": "Dark", "texts": ["/Sign", "/Sign"],
        "cue": "click", "onDone": [{"target": "/Probe", "call": "LoaderProbe.Add", "arg": 4},
                                   {"target": "/Probe", "call": "LoaderProbe.Paint", "arg": "Light"},
                                   {"target": "/Sign", "call": "GameObject.SetActive", "arg": false}])"));
    auto* probe = f.Object("/Probe").GetComponent<LoaderProbe>();
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->shade, Shade::Dark);
    EXPECT_EQ(probe->target, &f.Object("/Sign"));
    ASSERT_EQ(probe->texts.size(), 2u);
    EXPECT_EQ(probe->texts[1]->text, "hi");
    EXPECT_EQ(probe->cue.name, "click");

    probe->onDone.Invoke();
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->shade, Shade::Light);
    EXPECT_FALSE(f.Object("/Sign").ActiveSelf());
}

TEST(SceneLoader, BrokenInputIsRefusedWithAMessageNamingFileObjectAndField) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;  // the whole message, or its start for syntax errors
    };
    const Case cases[] = {
        {"syntax error with line and column", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}",
         "test.json:2:16: syntax error"},
        {"unknown class", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
         "test.json: /A: components[0]: unknown class \"Nope\""},
        {"unknown field", SceneWith(R"("colour": 3)"),
         "test.json: /Probe: LoaderProbe.colour: unknown field of LoaderProbe"},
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
        {"missing argument",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Add"}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: Add needs an argument"},
        {"argument where none is taken",
         SceneWith(R"("onDone": [{"target": "/Probe", "call": "LoaderProbe.Reset", "arg": 1}])"),
         "test.json: /Probe: LoaderProbe.onDone[0].arg: Reset takes no argument"},
        {"duplicate path", SceneWith("", R"(, {"name": "Sign"})"),
         "test.json: /Sign: name: another object already has this path"},
        {"missing name", R"({"objects": [{"components": []}]})",
         "test.json: /: objects[0]: missing required field \"name\""},
        {"no objects", R"({"things": []})", "test.json: /: things: unknown field"},
        {"unknown data record",
         R"({"objects": [{"name": "Db", "components": [{"class": "ItemDatabase",
             "ItemDatabaseEntity": "Nope"}]}]})",
         "test.json: /Db: ItemDatabase.ItemDatabaseEntity: unknown data asset \"Nope\""},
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
        {"state machine starting in a state it does not have",
         R"({"clips": {"Shut": {"tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]]]}]}},
             "objects": [{"name": "Plate", "components": [{"class": "Animator",
               "states": [{"name": "Shut", "clip": "Shut"}], "startState": "Open"}]}]})",
         "test.json: /Plate: Animator.startState: no state is named \"Open\""},
    };
    for (const auto& c : cases) {
        EngineFixture f;
        std::string error = f.LoadError(c.text);
        if (std::string(c.name).starts_with("syntax")) {
            EXPECT_TRUE(error.starts_with(c.message)) << c.name << ": " << error;
        } else {
            EXPECT_EQ(error, c.message) << c.name;
        }
    }
}

TEST(SceneLoader, AFailedLoadLeavesTheRunningSceneUntouched) {
    EngineFixture f;
    f.Load(SceneWith(R"("count": 1)"));
    GameObject* before = &f.Object("/Probe");
    std::string dir = MakeTempDir();
    std::ofstream(dir + "/broken.json") << SceneWith(R"("count": "x")");
    std::string error;
    EXPECT_FALSE(f.engine().LoadScene(dir + "/broken.json", error));
    EXPECT_NE(error.find("LoaderProbe.count"), std::string::npos) << error;
    EXPECT_EQ(&f.Object("/Probe"), before);
    EXPECT_EQ(f.engine().Behaviours().size(), 1u);
    std::filesystem::remove_all(dir);
}

TEST(SceneLoader, TemplatesBuildFreshCopiesWhoseReferencesPointIntoTheCopy) {
    EngineFixture f;
    f.Load(R"({
      "templates": {"Lamp": {"name": "Lamp", "components": [
          {"class": "BoxCollider"},
          {"class": "Clickable", "onClick": [{"target": ".", "call": "GameObject.SetActive", "arg": false}]}],
        "children": [{"name": "Bulb", "components": [{"class": "MeshRenderer"}]}]}},
      "objects": [{"name": "Maker", "components": [{"class": "Text"}]}]})");
    std::string error;
    const TemplateAsset* t = f.engine().Assets().FindTemplate("Lamp", error);
    ASSERT_TRUE(t) << error;
    GameObject* a = f.engine().Instantiate(*t);
    GameObject* b = f.engine().Instantiate(*t);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    a->GetComponent<Clickable>()->onClick.Invoke();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf()) << "the copy's binding targets the copy";
    EXPECT_NE(b->FindChild("Bulb"), nullptr);
}

// --check runs the same checks; every broken file makes it exit non-zero.
TEST(CheckCommand, ExitsNonZeroNamingTheFaultAndZeroForAGoodFile) {
    std::string dir = MakeTempDir();
    const std::pair<const char*, std::string> files[] = {
        {"good.json",
         R"({"objects": [{"name": "A", "components": [{"class": "BoxCollider", "enabled": false}]}]})"},
        {"bad-class.json", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})"},
        {"bad-syntax.json", "{\"objects\": [\n}"},
        {"bad-path.json",
         R"({"objects": [{"name": "A", "components": [{"class": "Canvas", "renderCamera": "/Cam"}]}]})"},
    };
    for (const auto& [name, text] : files) std::ofstream(dir + "/" + name) << text;

    ScriptResult good = RunBinary({"--check", dir + "/good.json"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out, "ok " + dir + "/good.json\n");

    const std::pair<const char*, const char*> bad[] = {
        {"bad-class.json", ": /A: components[0]: unknown class \"Nope\""},
        {"bad-syntax.json", ":2:1: syntax error"},
        {"bad-path.json", ": /A: Canvas.renderCamera: no object at path \"/Cam\""},
    };
    for (const auto& [name, message] : bad) {
        ScriptResult r = RunBinary({"--check", dir + "/good.json", dir + "/" + name});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_NE(r.err.find(dir + "/" + name + message), std::string::npos)
            << name << ": " << r.err;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
