#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST(SceneLoader, ShapesSurfacesLightsAndPaletteColoursLoadAsWritten) {
    EngineFixture f;
    f.Load(R"({"objects": [
      {"name": "Can", "components": [
        {"class": "CylinderRenderer", "size": [0.2, 0.4, 0.2], "segments": 12, "surface": "BrushedSteel",
         "surfaceTint": "AmberLight", "glow": 0.25},
        {"class": "CylinderCollider", "size": [0.2, 0.4, 0.2]},
        {"class": "ContactShade", "strength": 0.4, "spread": 0.05}]},
      {"name": "Lamp", "components": [{"class": "Light", "type": "Point", "color": "Cream", "range": 3}]}]})");
    auto* can = f.Object("/Can").GetComponent<CylinderRenderer>();
    ASSERT_NE(can, nullptr);
    EXPECT_EQ(can->segments, 12);
    EXPECT_EQ(can->surface.name, "BrushedSteel");
    EXPECT_FLOAT_EQ(can->glow, 0.25f);
    // Palette names are the palette's colours: AmberLight is #f8d488, Cream #f7eedb.
    EXPECT_NEAR(can->surfaceTint.g, 0xd4 / 255.0f, 1e-6);
    auto* lamp = f.Object("/Lamp").GetComponent<Light>();
    EXPECT_EQ(lamp->type, LightType::Point);
    EXPECT_NEAR(lamp->color.b, 0xdb / 255.0f, 1e-6);
    // The game's code finds the new shapes as the mesh renderer and box collider it knows.
    EXPECT_EQ(f.Object("/Can").GetComponent<MeshRenderer>(), can);
    EXPECT_NE(f.Object("/Can").GetComponent<BoxCollider>(), nullptr);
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
