/*
 * Turns the JSON of a scene or template into a tree of game objects, setting each component's
 * fields as the registered class descriptions say. A Builder creates objects and lists them by
 * path before it reads component fields, because those fields name other objects by path; a
 * component that names an object further on waits and is read again. A scene is normally built
 * while it is parsed, one top-level object at a time through StreamedScene, and LoadDocument takes
 * over when that order cannot work. Faults travel as LoadError exceptions, which end the build
 * unless the caller gave a list to collect them in. The functions at the end turn them into a null
 * or false result with an error text.
 */
#include "engine/scene/SceneLoader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"
#include "engine/scene/AnimationClip.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ClipReader.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/ObjectPathTable.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/Utf8Check.h"
#include "platform/Registry.h"

namespace {

// Messages quote names and paths from the file, so they are made printable here. A fault of
// an object's value also says where it lies: the file it was read from, the value's line and
// column, the object and the field.
struct LoadError : std::runtime_error {
    // Leaves the fault's line at 0, which Keep and KeepStop take as the sign to use the whole text
    // as the fault's message.
    explicit LoadError(const std::string& message) : std::runtime_error(PrintableText(message)) {}
    // The parts of the fault are made printable one by one because they are handed out apart from
    // the full text, which is copied from what() once the base class has cleaned it.
    LoadError(const std::string& message, SceneFault where)
        : std::runtime_error(PrintableText(message)), fault(std::move(where)) {
        fault.object = PrintableText(fault.object);
        fault.field = PrintableText(fault.field);
        fault.message = PrintableText(fault.message);
        fault.text = what();
    }
    SceneFault fault;  // line 0 where the fault has no place in a file
};

std::string Describe(const JsonValue& v) {
    return v.Describe();
}

// Both texts end the sentence begun in FailOutOfRange, as in "1e+39 is outside the range of a
// float (about 3.4e+38)".
constexpr const char* kFloatRange = "a float (about 3.4e+38)";
constexpr const char* kIntRange = "an integer (-2147483648 to 2147483647)";
// The limits are spelled out in the text above, so an int of another size must stop the
// compilation. The lowest int is written as a subtraction because 2147483648 does not fit an int
// before the minus sign is applied.
static_assert(INT_MIN == -2147483647 - 1 && INT_MAX == 2147483647);

// With %g a number keeps six significant digits and goes to an exponent when large, so 1e39 gives
// "1e+39" and the buffer has room for any double.
std::string NumberText(double d) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", d);
    return text;
}

// Where in an object a value sits ("LoaderProbe.texts[1]"), spelled out only for an error.
struct Where {
    // Making a Where copies no text and allocates nothing, which is why one can be made for every
    // value read. In return it holds a view of the name and a pointer to its parent, and both must
    // outlive it; passing them down the call stack ensures that.
    Where(const char* n) : name(n) {}
    Where(std::string_view n) : name(n) {}
    Where(const std::string& n) : name(n) {}
    Where(const Where& p, std::string_view n) : parent(&p), name(n) {}
    Where(const Where& p, std::size_t i) : parent(&p), index(static_cast<long>(i)) {}

    // Goes up to the outermost parent first and adds one step on the way back. An empty outer name
    // adds no dot, so "speed" below Where("") reads "speed", and element 2 of it "speed[2]".
    std::string Str() const {
        std::string s = parent ? parent->Str() : "";
        if (index >= 0) return s + "[" + std::to_string(index) + "]";
        if (s.empty()) return std::string(name);
        return name.empty() ? s : s + "." + std::string(name);
    }

    const Where* parent = nullptr;
    std::string_view name;
    // Below 0 the step is a name; from 0 up it is a position in an array and the name is not used.
    long index = -1;
};

// Holds the state of one build and serves for one only, since Finish moves the results out.
// Component fields are read at up to three moments: when their object's subtree is complete, again
// when its top-level tree is complete, and last in Finish. The JSON values handed in must stay
// alive while a component is still waiting to be read from them.
class Builder {
  public:
    // `source` is the file the values were read from, when `file` names more (a scene's
    // template); `faults` collects every fault instead of stopping at the first.
    Builder(AssetDatabase& assets, std::string file, Engine* live, bool templateMode,
            std::string source = {}, std::vector<SceneFault>* faults = nullptr)
        : assets_(assets),
          file_(std::move(file)),
          source_(source.empty() ? file_ : std::move(source)),
          live_(live),
          templateMode_(templateMode),
          faults_(faults) {}

    // For a document that is in memory as a whole. What AddRoot returns is not needed here, as
    // every value stays alive until Finish has run.
    std::unique_ptr<BuiltScene> Build(const std::vector<const JsonValue*>& objects) {
        for (std::size_t i = 0; i < objects.size(); ++i) AddRoot(*objects[i], i);
        return Finish();
    }

    // One object of the file's "objects" and everything below it. False while a component of
    // it still waits for an object further on, which it reads from `j` at the end.
    bool AddRoot(const JsonValue& j, std::size_t index) {
        // Entries below this mark belong to earlier roots and have had their second try, so only
        // those added by this root are read again.
        const std::size_t firstWaiting = waiting_.size();
        // The text "objects[3]" stands for the object in messages until its name is known. The
        // empty parent path makes a root's own path "/Name".
        if (auto root = BuildObject(j, "", "objects[" + std::to_string(index) + "]"))
            scene_->roots.push_back(std::move(root));
        // In a template all components wait for Finish, because "." paths have no root to start
        // from before it.
        if (!templateMode_) ReadWaitingAgain(firstWaiting);
        return waiting_.size() == firstWaiting;
    }

    // The template's root must be set before the waiting fields are read, and by now early reading
    // is off, so a path that still leads nowhere is a fault and no longer a reason to wait. The
    // scene is moved out at the end, so a second call would have none to fill.
    std::unique_ptr<BuiltScene> Finish() {
        if (templateMode_ && scene_->roots.size() == 1) templateRoot_ = scene_->roots.front().get();
        // The path can be asked of the owner here, since by now each object hangs below its
        // parent.
        for (const Pending& p : waiting_) SetFields(p, p.component->owner->Path());
        scene_->behaviours = std::move(behaviours_);
        scene_->players = std::move(players_);
        scene_->objects = std::move(objects_);
        for (int k = 0; k < SceneIndex::kListedKinds; ++k)
            scene_->listed[k] = std::move(listed_[k]);
        return std::move(scene_);
    }

    // A data record on its own, as when a field names its file.
    void ReadDataRecord(const ClassInfo& cls, void* record, const JsonValue& v) {
        // With no object to name, Fail writes "/" in its place, and fields carry no class name in
        // front: "FILE: /: speed: expected a number, got ...".
        ReadRecordFields(cls, record, v, "", Where(""));
    }

  private:
    // A component whose fields are still to be read. The pointers are borrowed: the object owns
    // the component and the parsed document owns the JSON.
    struct Pending {
        Component* component;
        const ClassInfo* info;
        const JsonValue* json;
    };

    // Builds a message such as "FILE: /Room/Shelf: Mover.speed: expected a number, got ...". The
    // text begins with file_, which may read "PATH (template NAME)", while the fault's place uses
    // source_, the plain file that line and column refer to. It does not return, so code after a
    // call may count on the check having passed.
    [[noreturn]] void Fail(const JsonValue& at, const std::string& where, const Where& field,
                           const std::string& what) const {
        const std::string object = where.empty() ? "/" : where;
        std::string msg = file_ + ": " + object;
        const std::string f = field.Str();
        if (!f.empty()) msg += ": " + f;
        throw LoadError(msg + ": " + what, {source_, at.line(), at.column(), object, f, what});
    }

    // Runs `step`; while collecting, a fault in it is kept and the build goes on past it.
    template <class Step>
    bool Try(Step&& step) {
        // Without a list the exception passes through and ends the whole build.
        if (!faults_) {
            step();
            return true;
        }
        // LoadError alone is caught; any other exception still ends the build. The false result
        // lets a caller skip what depended on the step, as with a component of unknown class.
        try {
            step();
            return true;
        } catch (const LoadError& e) {
            Keep(e);
            return false;
        }
    }
    void Keep(const LoadError& e) const {
        // A component read early and again whole finds its faults twice.
        for (const SceneFault& f : *faults_)
            if (f.line == e.fault.line && f.column == e.fault.column &&
                f.message == e.fault.message && f.file == e.fault.file)
                return;
        // A LoadError made from a message alone has no separate text or message, so both are
        // filled from what().
        faults_->push_back(e.fault);
        faults_->back().text = e.what();
        if (e.fault.line == 0) faults_->back().message = e.what();
    }

    glm::vec3 ReadVec3(const JsonValue& v, const std::string& where, const Where& field) const {
        // The shape is checked before the values, so a wrong shape is reported for the field as a
        // whole, while a number out of range is reported for its own element, as "position[1]".
        if (!v.IsArray() || v.Size() != 3 || !v[0].IsNumber() || !v[1].IsNumber() ||
            !v[2].IsNumber())
            Fail(v, where, field, "expected [x, y, z], got " + Describe(v));
        return {FloatOf(v[0], where, Where(field, 0)), FloatOf(v[1], where, Where(field, 1)),
                FloatOf(v[2], where, Where(field, 2))};
    }

    // A number the file gives for a float; one past a float's range would become infinite.
    float FloatOf(const JsonValue& v, const std::string& where, const Where& field) const {
        if (!v.IsNumber()) Fail(v, where, field, "expected a number, got " + Describe(v));
        // Compared as a double, before the conversion, because the float could no longer tell what
        // the file had said. The largest float itself passes.
        const double d = v.AsDouble();
        if (std::fabs(d) > FLT_MAX) FailOutOfRange(v, where, field, NumberText(d), kFloatRange);
        return static_cast<float>(d);
    }

    // A whole number the file gives for an int, which would otherwise be clipped to fit.
    int IntOf(const JsonValue& v, const std::string& where, const Where& field) const {
        // The file's integers arrive as 64-bit values, so 3000000000 gets this far intact and is
        // refused here instead of being cut to 32 bits.
        if (v.IsInt()) {
            if (v.AsInt() < INT_MIN || v.AsInt() > INT_MAX)
                FailOutOfRange(v, where, field, std::to_string(v.AsInt()), kIntRange);
            return static_cast<int>(v.AsInt());
        }
        // Whole numbers too large for 64 bits are read as floats.
        if (v.IsNumber() && std::trunc(v.AsDouble()) == v.AsDouble() &&
            std::fabs(v.AsDouble()) > INT_MAX)
            FailOutOfRange(v, where, field, NumberText(v.AsDouble()), kIntRange);
        Fail(v, where, field, "expected an integer, got " + Describe(v));
    }

    // Names and texts are what the player sees: well-formed UTF-8, and short enough to lay out.
    std::string_view TextOf(const JsonValue& v, const std::string& where,
                            const Where& field) const {
        const std::string_view s = v.AsStringView();
        // The size comes first, so an overlong text is refused without being scanned. A text of
        // exactly kMaxTextBytes passes.
        if (s.size() > SceneLoader::kMaxTextBytes ||
            FirstInvalidUtf8Byte(s) != std::string_view::npos)
            FailText(v, where, field, s);
        return s;
    }

    // Kept out of line: the checks above run for every value of a large scene.
    [[noreturn, gnu::cold, gnu::noinline]] void FailOutOfRange(const JsonValue& v,
                                                               const std::string& where,
                                                               const Where& field,
                                                               const std::string& number,
                                                               const char* range) const {
        Fail(v, where, field, number + " is outside the range of " + range);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void FailText(const JsonValue& v,
                                                         const std::string& where,
                                                         const Where& field,
                                                         std::string_view s) const {
        // Same order as in TextOf: a text that is both too long and malformed is reported as too
        // long, and the last line is reached only with an invalid byte to point at.
        if (s.size() > SceneLoader::kMaxTextBytes)
            Fail(v, where, field,
                 "a text of " + std::to_string(s.size()) + " bytes, over the limit of " +
                     std::to_string(SceneLoader::kMaxTextBytes));
        Fail(v, where, field, "invalid UTF-8 at byte " + std::to_string(FirstInvalidUtf8Byte(s)));
    }

    // parentPath, not the parent: the parent is not attached to its own parent yet. Null,
    // while collecting faults, for an object without a name to build it under.
    std::unique_ptr<GameObject> BuildObject(const JsonValue& j, const std::string& parentPath,
                                            const std::string& slot) {
        // The steps depend on each other. The object is entered by path before anything below it,
        // its components exist before its children are built, and fields are read last, so they
        // can name the object itself, any component on it and everything below it without waiting.
        std::unique_ptr<GameObject> object;
        // While collecting, an object without a usable name is dropped with all that is below it,
        // since no path could be given to its children.
        if (!Try([&] { object = NamedObject(j, parentPath, slot); })) return nullptr;
        std::string path = parentPath + "/" + object->name;
        // While collecting, an object with a taken path is still built, to find the faults inside
        // it, but the path goes on meaning the first object.
        if (!byPath_.Insert(path, object.get()))
            Try([&] { Fail(j["name"], path, "name", "another object already has this path"); });
        // A parent comes before its children here, in the order of the file.
        objects_.push_back(object.get());

        for (std::size_t m = 0; m < j.Size(); ++m) {
            const std::string_view key = j.KeyAt(m);
            if (key == "name" || key == "components" || key == "children") continue;
            // Each member has its own Try, so that a bad position does not hide a bad scale.
            Try([&] { SetObjectMember(*object, key, j[m], path, parentPath); });
        }

        GameObject* raw = object.get();
        // building_ works as a stack: children push above this mark and take their entries off
        // again before they return, so at the end everything from here on is this object's own.
        const std::size_t firstPending = building_.size();
        if (const JsonValue* components = j.Find("components")) {
            const JsonValue& comps = *components;
            if (!comps.IsArray())
                Try([&] {
                    Fail(comps, path, "components", "expected an array, got " + Describe(comps));
                });
            raw->ReserveComponents(comps.Size());
            // A named variable, because the Where of each component below keeps a pointer to it.
            const Where list("components");
            const char* graphic = nullptr;  // an object draws one Image, RawImage or Text
            for (std::size_t i = 0; i < comps.Size(); ++i) {
                const Where field(list, i);
                const auto& c = comps[i];
                const ClassInfo* info = nullptr;
                // While collecting, an entry with a bad class is left out and the remaining ones
                // are still built.
                if (!Try([&] { info = ComponentClass(c, path, field, graphic); })) continue;
                // The component is attached with its fields unread, so that a field read before
                // it, even one of an earlier component on the same object, can already refer to
                // it.
                Component* component = raw->AddComponent(info->create());
                component->classInfo = info;
                const auto kind = SceneIndex::KindIn(*component);
                // Only kinds below kListedKinds have a list, so this test also keeps the array
                // index in range.
                if (kind < SceneIndex::kListedKinds) listed_[kind].push_back(component);
                // These kinds are gathered in one further list, beside any list of their own kind.
                if (kind == SceneIndex::kAnimator || kind == SceneIndex::kAnimation ||
                    kind == SceneIndex::kAudioSource)
                    players_.push_back(component);
                if (info->kind == ClassInfo::Kind::Behaviour)
                    behaviours_.push_back(static_cast<Behaviour*>(component));
                // A template's fields are all read at the end, once "." paths have their root.
                (templateMode_ ? waiting_ : building_).push_back({component, info, &c});
            }
        }
        if (const JsonValue* childList = j.Find("children")) {
            const JsonValue& children = *childList;
            if (!children.IsArray())
                Try([&] {
                    Fail(children, path, "children",
                         "expected an array, got " + Describe(children));
                });
            raw->ReserveChildren(children.Size());
            for (std::size_t i = 0; i < children.Size(); ++i) {
                if (i + 1 < children.Size()) PrefetchPathOf(children[i + 1], path);
                // The child is attached only once its whole subtree is done, so its Path() is too
                // short while it is being built; that is why paths are passed down as text. A null
                // child is one without a usable name, met while collecting.
                if (auto child =
                        BuildObject(children[i], path, "children[" + std::to_string(i) + "]"))
                    raw->AddChild(std::move(child));
            }
        }
        // Placed after the children so that fields naming objects below this one, and the tracks
        // of its clips, find them at the first try. In a template there is nothing on the stack
        // and this does nothing.
        SetFieldsNow(firstPending, path);
        return object;
    }

    // An empty parentPath marks a root. "keepOnLoad": false is accepted on any object, and true on
    // a root alone.
    void SetObjectMember(GameObject& object, std::string_view key, const JsonValue& v,
                         const std::string& path, const std::string& parentPath) const {
        if (key == "active" || key == "keepOnLoad") {
            if (!v.IsBool())
                Fail(v, path, std::string(key), "expected true or false, got " + Describe(v));
            if (key == "active")
                object.SetActive(v.AsBool());
            else if (v.AsBool() && !parentPath.empty())
                Fail(v, path, "keepOnLoad",
                     "only a root object is kept across scene loads; this one is under " +
                         parentPath);
            else
                object.keepOnLoad = v.AsBool();
        } else if (key == "position") {
            object.transform().SetLocalPosition(ReadVec3(v, path, std::string(key)));
        } else if (key == "rotation") {
            object.transform().SetLocalEulerAngles(ReadVec3(v, path, std::string(key)));
        } else if (key == "scale") {
            object.transform().SetLocalScale(ReadVec3(v, path, std::string(key)));
        } else {
            // A key that is not known is a fault and is not passed over, so a misspelt "postion"
            // cannot silently leave an object at its default place.
            Fail(v, path, std::string(key), "unknown field");
        }
    }

    // The class a component entry names; `graphic` is the drawn kind the object has so far.
    const ClassInfo* ComponentClass(const JsonValue& c, const std::string& path, const Where& field,
                                    const char*& graphic) const {
        const JsonValue* classJson = c.Find("class");  // null unless c is an object
        if (!classJson || !classJson->IsString())
            Fail(c, path, field, "expected an object with a \"class\" name");
        const std::string_view className = classJson->AsStringView();
        const ClassInfo* info = Registry::Find(className);
        // A class that is registered but has no create function cannot be made as a component, so
        // it gets the same message as a name that is not registered.
        if (!info || !info->create)
            Fail(*classJson, path, field, "unknown class \"" + std::string(className) + "\"");
        // The first of the three to appear is remembered in `graphic`, and a second is refused: an
        // Image followed by a Text fails at the Text. The same class twice is refused as well.
        if (className == "Image" || className == "RawImage" || className == "Text") {
            if (graphic)
                Fail(*classJson, path, field,
                     std::string(className) + " on an object that has a " + graphic +
                         ": only one of them would be drawn; put it on a child");
            graphic = info->name.c_str();
        }
        return info;
    }

    // The object has no path yet, so its faults are reported under the parent's path, with its
    // slot, such as "children[2]", as the field.
    std::unique_ptr<GameObject> NamedObject(const JsonValue& j, const std::string& parentPath,
                                            const std::string& slot) {
        if (!j.IsObject()) Fail(j, parentPath, slot, "expected an object, got " + Describe(j));
        // Each member looked up once: a large scene has thousands of objects.
        const JsonValue* name = j.Find("name");
        if (!name) Fail(j, parentPath, slot, "missing required field \"name\"");
        const JsonValue& nameJson = *name;
        // A '/' would make paths ambiguous: a root called "A/B" would have the same path as B
        // below A. An empty name would leave a path ending in '/'.
        if (!nameJson.IsString() || nameJson.AsStringView().empty() ||
            nameJson.AsStringView().find('/') != std::string_view::npos)
            Fail(nameJson, parentPath, slot + ".name", "expected a non-empty name without '/'");
        // The inner Where is a temporary that lasts until the end of this statement, as long as
        // the outer one needs its pointer.
        return std::make_unique<GameObject>(
            std::string(TextOf(nameJson, parentPath, Where(Where(slot), "name"))));
    }

    // The next sibling's place in the table is fetched while this one is built.
    void PrefetchPathOf(const JsonValue& next, const std::string& parentPath) {
        // A sibling without a proper name is passed over without a word here; its fault is
        // reported when its own turn to be built comes.
        const JsonValue* name = next.Find("name");
        if (!name || !name->IsString()) return;
        // One string is reused for all siblings, so that its memory is not allocated anew for each
        // of them.
        nextPath_.assign(parentPath).append("/").append(name->AsStringView());
        byPath_.Prefetch(nextPath_);
    }

    // Finds the object a path names. Null comes back in two cases only: during early reading, with
    // unresolved_ set, and for a path starting with '/' in a template that has no running scene to
    // ask. Every other failure throws.
    GameObject* ResolveObject(const JsonValue& v, const std::string& where,
                              const Where& field) const {
        if (!v.IsString()) Fail(v, where, field, "expected an object path, got " + Describe(v));
        const std::string_view p = v.AsStringView();
        if (p == "." || p.starts_with("./")) {
            // A scene author who writes a template's path in a scene is told so.
            if (!templateMode_ || !templateRoot_)
                Fail(v, where, field, "\".\" paths are only for templates");
            // Dropping the dot leaves the rest of the path with its slash: in a template whose
            // root is "Panel", "./Door" becomes "/Panel" + "/Door", and "." alone becomes
            // "/Panel".
            std::string full = templateRoot_->Path() + std::string(p.substr(1));
            if (GameObject* o = byPath_.Find(full)) return o;
            Fail(v, where, field, "no object at path \"" + std::string(p) + "\"");
        }
        if (!p.starts_with("/"))
            Fail(v, where, field, "object paths start with '/': \"" + std::string(p) + "\"");
        // The same '/' path means different things: in a scene it names an object of the file
        // being built, in a template an object of the running scene and never one of the
        // template's own.
        if (!templateMode_) {
            if (GameObject* o = byPath_.Find(p)) return o;
            if (readingEarly_) {
                unresolved_ = true;  // further on in the file, or nowhere: asked again at the end
                return nullptr;
            }
        } else if (live_) {
            if (GameObject* o = live_->FindObject(std::string(p))) return o;
        } else {
            // Checking a template on its own: the running scene is not there to ask.
            return nullptr;
        }
        Fail(v, where, field, "no object at path \"" + std::string(p) + "\"");
    }

    // Where several components match, the first in the object's order is taken. A class without an
    // isInstance test matches nothing.
    Component* FindComponentOf(const GameObject& object, const ClassInfo& cls) const {
        for (const auto& c : object.Components())
            if (cls.isInstance && cls.isInstance(c.get())) return c.get();
        return nullptr;
    }

    // Checks one JSON value and writes it to `element`, which must point at storage of the type
    // that f.kind stands for, because the casts are not checked. Array fields come here once per
    // element.
    void SetElement(const FieldInfo& f, void* element, const JsonValue& v, const std::string& where,
                    const Where& field) {
        switch (f.kind) {
            case FieldKind::Int:
                *static_cast<int*>(element) = IntOf(v, where, field);
                break;
            case FieldKind::Float:
                *static_cast<float*>(element) = FloatOf(v, where, field);
                break;
            case FieldKind::Bool:
                if (!v.IsBool())
                    Fail(v, where, field, "expected true or false, got " + Describe(v));
                *static_cast<bool*>(element) = v.AsBool();
                break;
            case FieldKind::String:
                if (!v.IsString()) Fail(v, where, field, "expected a string, got " + Describe(v));
                *static_cast<std::string*>(element) = TextOf(v, where, field);
                break;
            case FieldKind::Enum: {
                if (!v.IsString())
                    Fail(v, where, field, "expected a member name of " + f.enumInfo->name);
                int value = f.enumInfo->ValueOf(v.AsString());
                // A negative value means the name is no member. The result is written through the
                // field's own setter, because the size of the enum behind `element` is not known
                // here.
                if (value < 0)
                    Fail(v, where, field,
                         "\"" + v.AsString() + "\" is not a member of " + f.enumInfo->name);
                f.setEnum(element, value);
                break;
            }
            case FieldKind::Vec2:
                if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber())
                    Fail(v, where, field, "expected [x, y], got " + Describe(v));
                *static_cast<glm::vec2*>(element) = {FloatOf(v[0], where, Where(field, 0)),
                                                     FloatOf(v[1], where, Where(field, 1))};
                break;
            case FieldKind::Vec3:
                *static_cast<glm::vec3*>(element) = ReadVec3(v, where, field);
                break;
            case FieldKind::Color:
                *static_cast<glm::vec4*>(element) = ReadColor(v, where, field);
                break;
            // A null in the file is a valid way to say "no object" and clears the field; it is not
            // looked up.
            case FieldKind::Object:
                *static_cast<GameObject**>(element) =
                    v.IsNull() ? nullptr : ResolveObject(v, where, field);
                break;
            case FieldKind::Transform: {
                GameObject* o = v.IsNull() ? nullptr : ResolveObject(v, where, field);
                *static_cast<Transform**>(element) = o ? &o->transform() : nullptr;
                break;
            }
            case FieldKind::Component: {
                if (v.IsNull()) {
                    f.setComponent(element, nullptr);
                    break;
                }
                GameObject* o = ResolveObject(v, where, field);
                // No object means the component is to be read again, or that a template is checked
                // without a running scene. The field is left as it is, and there is no object on
                // which to look for the class.
                if (!o) break;
                // The file names just the object; which of its components is meant follows from
                // the field's declared class.
                Component* c = FindComponentOf(*o, *f.refClass);
                if (!c)
                    Fail(v, where, field,
                         "the object \"" + v.AsString() + "\" has no " + f.refClass->name);
                f.setComponent(element, c);
                break;
            }
            case FieldKind::Sound:
                // Unlike a picture or surface, a sound cannot be null. The name is looked up now,
                // so that an unknown one is reported at its place in the file.
                if (!v.IsString())
                    Fail(v, where, field, "expected a sound name, got " + Describe(v));
                if (!assets_.HasSound(v.AsString()))
                    Fail(v, where, field, "unknown sound \"" + v.AsString() + "\"");
                static_cast<SoundCue*>(element)->name = v.AsString();
                break;
            case FieldKind::Picture:
                // A null clears the name, which also undoes a name the class gave the field by
                // default.
                if (v.IsNull()) {
                    static_cast<Picture*>(element)->name.clear();
                    break;
                }
                if (!v.IsString())
                    Fail(v, where, field, "expected a picture name, got " + Describe(v));
                if (!assets_.HasPicture(v.AsString()))
                    Fail(v, where, field, "unknown picture \"" + v.AsString() + "\"");
                static_cast<Picture*>(element)->name = v.AsString();
                break;
            case FieldKind::Surface:
                if (v.IsNull()) {
                    static_cast<Surface*>(element)->name.clear();
                    break;
                }
                if (!v.IsString())
                    Fail(v, where, field, "expected a surface name, got " + Describe(v));
                if (!assets_.HasSurface(v.AsString()))
                    Fail(v, where, field, "unknown surface \"" + v.AsString() + "\"");
                static_cast<Surface*>(element)->name = v.AsString();
                break;
            case FieldKind::Template: {
                if (!v.IsString())
                    Fail(v, where, field, "expected a template name, got " + Describe(v));
                std::string error;
                const TemplateAsset* t = assets_.FindTemplate(v.AsString(), error);
                if (!t) Fail(v, where, field, error);
                // The template is checked before it is stored, so a fault inside it is raised
                // while the field that names it is read.
                CheckTemplate(*t);
                auto* out = static_cast<::Template*>(element);
                out->asset = t;
                out->name = t->name;
                break;
            }
            case FieldKind::Clip:
                ReadClipRef(*static_cast<ClipRef*>(element), v, where, field);
                break;
            case FieldKind::Events:
                ReadEvents(*static_cast<EventList*>(element), v, where, field);
                break;
            case FieldKind::Record:
                ReadRecord(*f.refClass, element, v, where, field);
                break;
        }
        // The check is put off while a path is unresolved, because the null standing in for the
        // object could fail it; it runs when the component is read again. An empty string means
        // the value passed.
        if (f.check && !unresolved_)
            if (std::string wrong = f.check(element); !wrong.empty()) Fail(v, where, field, wrong);
    }

    // A clip by name, each of its tracks bound to the object below `where` that it moves.
    void ReadClipRef(ClipRef& ref, const JsonValue& v, const std::string& where,
                     const Where& field) {
        // Starting afresh matters when a component is read twice, as the targets are appended
        // below and would otherwise be there double.
        ref = ClipRef{};
        if (v.IsNull()) return;
        if (!v.IsString()) Fail(v, where, field, "expected a clip name, got " + Describe(v));
        std::string error;
        const AnimationClip* clip = assets_.FindClip(v.AsString(), error);
        if (!clip) Fail(v, where, field, error);
        for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
            const std::string& below = clip->tracks[i].path;
            // A track's path is relative to the object holding the component: on "/Room/Door", a
            // track for "Hinge" moves "/Room/Door/Hinge", and an empty path moves the door itself.
            const std::string path = below.empty() ? where : where + "/" + below;
            GameObject* target = byPath_.Find(path);
            // A fault at once, even during early reading: what lies below the object has been
            // built by now, so waiting could not help.
            if (!target)
                Fail(v, where, field,
                     "clip \"" + clip->name + "\" tracks[" + std::to_string(i) + "] moves \"" +
                         below + "\", but there is no object at \"" + path + "\"");
            // Added in track order, so that targets[i] is the object moved by tracks[i].
            ref.targets.push_back(target);
        }
        ref.asset = clip;
        ref.name = clip->name;
    }

    // Accepts a palette name, a "#" text with two hex digits per channel, or an array of three or
    // four numbers. A text that does not start with "#" is looked up in the palette and never
    // tried as hex.
    glm::vec4 ReadColor(const JsonValue& v, const std::string& where, const Where& field) const {
        if (v.IsString() && !v.AsStringView().starts_with("#")) {
            glm::vec4 named;
            if (!assets_.PaletteColour(v.AsString(), named))
                Fail(v, where, field,
                     "unknown colour \"" + v.AsString() +
                         "\" (neither \"#rrggbb\", \"#rrggbbaa\" nor a name in the palette)");
            return named;
        }
        if (v.IsString()) {
            std::string s = v.AsString();
            // The digits are checked here because std::stoi would stop quietly at the first bad
            // one: "1g" would pass as 1.
            bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                       s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (!hex)
                Fail(v, where, field, "expected \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
            // Two digits make one channel: "#ff8000" gives 255/255 = 1, 128/255, about 0.502, and
            // 0. Without a fourth pair, alpha is 1.
            auto channel = [&](std::size_t at) {
                return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f;
            };
            return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        }
        if (v.IsArray() && (v.Size() == 3 || v.Size() == 4)) {
            // Starting from ones makes a colour of three numbers opaque. The numbers are taken as
            // they are, with only the range of a float as a limit, so a channel above 1 is
            // accepted.
            glm::vec4 c(1.0f);
            for (std::size_t i = 0; i < v.Size(); ++i) {
                if (!v[i].IsNumber()) Fail(v[i], where, field, "colour channels are numbers");
                c[static_cast<int>(i)] = FloatOf(v[i], where, Where(field, i));
            }
            return c;
        }
        Fail(v, where, field, "expected a colour, got " + Describe(v));
    }

    // A record is either written in place as an object or named by a string, in which case its
    // fields come from a data file through the same ReadRecordFields.
    void ReadRecord(const ClassInfo& cls, void* record, const JsonValue& v,
                    const std::string& where, const Where& field) {
        if (v.IsString()) {
            // A record kept in its own data file: assets/data/NAME.json.
            std::string name = v.AsString();
            // The name becomes part of a file path, so a '/' or ".." is refused, as is a zero
            // byte, where a path passed on as a C string would end. A single dot, as in
            // "door.fast", is accepted.
            if (name.empty() || name.find('/') != std::string::npos ||
                name.find("..") != std::string::npos || name.find('\0') != std::string::npos)
                Fail(v, where, field, "bad data asset name \"" + name + "\"");
            std::string error;
            const JsonValue* kept = assets_.FindData(name, error);
            // An empty error means there is no such data asset; a filled one means it could not be
            // read, and that text is thrown whole, without this object or field in front.
            if (!kept && error.empty())
                Fail(v, where, field, "unknown data asset \"" + name + "\"");
            if (!kept) throw LoadError(error);
            // Names both the field and the data file, so a fault in it reads like "Probe.stats
            // (assets/data/fast.json).speed". The string is a local because the Where made from it
            // only views it.
            std::string label = field.Str() + " (" + assets_.DataPath(name) + ")";
            ReadRecordFields(cls, record, *kept, where, Where(label));
            return;
        }
        ReadRecordFields(cls, record, v, where, field);
    }

    // Reads each member that is present in the order of the file, then looks for required fields
    // that are absent. A field that is neither present nor required keeps the value it had in the
    // instance.
    void ReadRecordFields(const ClassInfo& cls, void* instance, const JsonValue& v,
                          const std::string& where, const Where& prefix,
                          bool skipClassKey = false) {
        if (!v.IsObject()) Fail(v, where, prefix, "expected an object, got " + Describe(v));
        for (std::size_t m = 0; m < v.Size(); ++m) {
            const std::string_view key = v.KeyAt(m);
            // In a component entry "class" has already served ComponentClass and is no field. In a
            // record it gets no such exception and must be a declared field.
            if (skipClassKey && key == "class") continue;
            const FieldInfo* f = cls.FindField(key);
            const Where field(prefix, key);
            Try([&] {
                if (!f) Fail(v[m], where, field, "unknown field of " + cls.name);
                SetField(*f, instance, v[m], where, field);
            });
            // Leaving here also skips the test for required fields. With records inside records
            // each level returns in the same way, up to SetFields, which reports the component as
            // unfinished.
            if (unresolved_) return;  // read early, and to be read again whole
        }
        for (const auto& f : cls.fields)
            if (f.required && !v.Contains(f.name))
                Try([&] {
                    Fail(v, where, Where(prefix, f.name), "missing required field of " + cls.name);
                });
    }

    // Finds the field's storage inside the instance, then reads one value or, for an array field,
    // one per element.
    void SetField(const FieldInfo& f, void* instance, const JsonValue& v, const std::string& where,
                  const Where& field) {
        void* address = f.address(instance);
        if (!f.isArray) {
            SetElement(f, address, v, where, field);
            return;
        }
        if (!v.IsArray()) Fail(v, where, field, "expected an array, got " + Describe(v));
        // The array takes the size given in the file, so a second reading does not add to the
        // first. The elements' addresses are asked for only after this, since resizing may move
        // them.
        f.arrayResize(address, v.Size());
        for (std::size_t i = 0; i < v.Size(); ++i)
            Try([&] { SetElement(f, f.arrayElement(address, i), v[i], where, Where(field, i)); });
    }

    void ReadEvents(EventList& list, const JsonValue& v, const std::string& where,
                    const Where& field) {
        if (!v.IsArray())
            Fail(v, where, field, "expected an array of bindings, got " + Describe(v));
        // Bindings are appended below, so without this a component read twice would have each of
        // them twice.
        list.bindings.clear();
        // While collecting, a binding with a fault is left out and the ones after it are still
        // read.
        for (std::size_t i = 0; i < v.Size(); ++i)
            Try([&] { list.bindings.push_back(ReadBinding(v[i], where, Where(field, i))); });
    }

    // Reads one binding, such as {"target": "/Room/Door", "call": "Door.Open"}. Its checks stand
    // outside any Try of their own, so the first fault ends this binding and ReadEvents goes on
    // with the next when collecting.
    Binding ReadBinding(const JsonValue& b, const std::string& where, const Where& field) {
        if (!b.IsObject())
            Fail(b, where, field, "expected {\"target\", \"call\", \"arg\"}, got " + Describe(b));
        for (std::size_t m = 0; m < b.Size(); ++m)
            if (b.KeyAt(m) != "target" && b.KeyAt(m) != "call" && b.KeyAt(m) != "arg")
                Fail(b[m], where, Where(field, b.KeyAt(m)), "unknown field of a binding");
        if (!b.Contains("target")) Fail(b, where, field, "missing required field \"target\"");
        if (!b.Contains("call") || !b["call"].IsString())
            Fail(b, where, field, "missing required field \"call\" (\"Class.Operation\")");
        std::string call = b["call"].AsString();
        // Split at the first dot: "Door.Open" gives "Door" and "Open", while "A.B.C" would look
        // for an operation "B.C" on class "A".
        auto dot = call.find('.');
        if (dot == std::string::npos)
            Fail(b["call"], where, Where(field, "call"),
                 "expected \"Class.Operation\", got \"" + call + "\"");
        std::string className = call.substr(0, dot), opName = call.substr(dot + 1);

        Binding binding;
        // The target may come back null, early or in a template check. The class, operation and
        // argument are checked all the same, so a wrong call is found without the object. A JSON
        // null is refused, as it is not a path.
        GameObject* target = ResolveObject(b["target"], where, Where(field, "target"));
        // "GameObject" is no component class: its operations have a table of their own and apply
        // to the object itself, not to something attached to it.
        const ClassInfo* cls =
            className == "GameObject" ? &Registry::ObjectOperations() : Registry::Find(className);
        if (!cls)
            Fail(b["call"], where, Where(field, "call"), "unknown class \"" + className + "\"");
        const OperationInfo* op = cls->FindOperation(opName);
        if (!op)
            Fail(b["call"], where, Where(field, "call"),
                 className + " has no operation \"" + opName + "\"");
        if (target) {
            if (cls->kind == ClassInfo::Kind::Object) {
                binding.target = target;
            } else {
                Component* c = FindComponentOf(*target, *cls);
                if (!c)
                    Fail(b["target"], where, Where(field, "target"),
                         "the object \"" + target->Path() + "\" has no " + className);
                binding.target = c;
            }
        }
        binding.operation = op;
        binding.arg = ReadArg(*op, b, where, Where(field, "arg"));
        // Runs for an operation without an argument too; a fault is then placed at the binding as
        // a whole, as there is no "arg" to point at.
        if (op->checkArg)
            if (std::string wrong = op->checkArg(binding.arg); !wrong.empty())
                Fail(b.Contains("arg") ? b["arg"] : b, where, Where(field, "arg"), wrong);
        return binding;
    }

    // Turns "arg" into one of two stored forms: ints, bools and enum members become an int, while
    // floats and strings become text.
    BindingArg ReadArg(const OperationInfo& op, const JsonValue& binding, const std::string& where,
                       const Where& field) const {
        const JsonValue* v = binding.Find("arg");
        if (op.arg == ArgKind::None) {
            // Even "arg": null is refused here, since the test is whether the member is present.
            if (v) Fail(*v, where, field, op.name + " takes no argument");
            return {};
        }
        if (!v) Fail(binding, where, field, op.name + " needs an argument");
        switch (op.arg) {
            case ArgKind::Int:
                return BindingArg::Int(IntOf(*v, where, field));
            case ArgKind::Float:
                // A float is carried as text: 0.25 becomes "0.250000". It passes through FloatOf
                // first, so a number out of range never gets that far.
                return BindingArg::String(std::to_string(FloatOf(*v, where, field)));
            case ArgKind::Bool:
                if (v->IsBool()) return BindingArg::Int(v->AsBool() ? 1 : 0);
                // The numbers 0 and 1 are accepted in place of false and true; 2 is not.
                if (v->IsInt() && (v->AsInt32() == 0 || v->AsInt32() == 1))
                    return BindingArg::Int(v->AsInt32());
                Fail(*v, where, field, "expected true or false, got " + Describe(*v));
            case ArgKind::String:
                if (!v->IsString())
                    Fail(*v, where, field, "expected a string, got " + Describe(*v));
                return BindingArg::String(std::string(TextOf(*v, where, field)));
            case ArgKind::Enum: {
                if (!v->IsString())
                    Fail(*v, where, field, "expected a member name of " + op.enumInfo->name);
                int value = op.enumInfo->ValueOf(v->AsString());
                if (value < 0)
                    Fail(*v, where, field,
                         "\"" + v->AsString() + "\" is not a member of " + op.enumInfo->name);
                // The member is named in the file but carried as its number, so whatever uses the
                // argument has no need to look up the name.
                return BindingArg::Int(value);
            }
            // Dealt with before the switch; it stands here so that the switch names every kind.
            case ArgKind::None:
                break;
        }
        return {};
    }

    // False when, read early, it named an object not built yet (and is to be read again).
    bool SetFields(const Pending& p, const std::string& path) {
        ReadRecordFields(*p.info, p.component, *p.json, path, Where(p.info->name),
                         /*skipClassKey=*/true);
        if (unresolved_) return false;
        // The class's own check runs after the whole component has been read, so it can compare
        // fields with each other. It would see half-set fields if the unfinished case had not
        // returned above.
        if (p.info->check)
            if (auto fault = p.info->check(p.component)) {
                // Points at the field the check blames, or at the component's entry when the file
                // does not give that field and its default is at fault.
                const JsonValue* at = p.json->Find(fault->field);
                Try([&] {
                    Fail(at ? *at : *p.json, path, Where(Where(p.info->name), fault->field),
                         fault->what);
                });
            }
        return true;
    }

    // The fields of the object's components (building_ from `first` on; its children's have
    // been read and taken off by then), read as soon as the object and everything below it
    // are built, while their part of the file is still in the processor's caches (a large
    // scene's file no longer is by its end). A component that names an object not built yet
    // is read again, whole, later; reading a component twice gives the same result as once,
    // since every field is written afresh.
    void SetFieldsNow(std::size_t first, const std::string& path) {
        // Turns a path that is not found from a fault into a reason to wait, for as long as the
        // loop runs.
        readingEarly_ = true;
        for (std::size_t i = first; i < building_.size(); ++i) {
            unresolved_ = false;
            // The flag is cleared before each component, so one that has to wait does not make the
            // next wait too.
            if (!SetFields(building_[i], path)) waiting_.push_back(building_[i]);
        }
        // Takes off exactly this object's entries, which leaves the parent's on top for its own
        // call.
        building_.resize(first);
        readingEarly_ = unresolved_ = false;
    }

    // Most of what a component names further on stands in the same top-level tree (a panel's
    // door beside it in its room), so those still waiting are tried again once that tree is
    // built, while it is still in the caches; the rest wait for the end.
    void ReadWaitingAgain(std::size_t first) {
        readingEarly_ = true;
        // Entries still waiting move down over those now read. With entries 4 to 6 waiting and 5
        // read, 4 stays, 6 moves to place 5 and the list is cut to six. `kept` never passes `w`,
        // so nothing is overwritten before it was tried.
        std::size_t kept = first;
        for (std::size_t w = first; w < waiting_.size(); ++w) {
            const Pending& p = waiting_[w];
            unresolved_ = false;
            if (!SetFields(p, p.component->owner->Path())) waiting_[kept++] = p;
        }
        waiting_.resize(kept);
        readingEarly_ = unresolved_ = false;
    }

    // A template is checked once, when a field first names it (also ends a template naming itself).
    void CheckTemplate(const TemplateAsset& t) {
        // False when the check was already begun, whether finished or still running; the second
        // case is what stops a template that names itself, directly or through others.
        if (!assets_.BeginTemplateCheck(&t)) return;
        try {
            // A Builder of its own, so its paths and flags do not mix with this one's. It gets no
            // running scene and no list of faults: the first fault throws out to the field that
            // names the template. The tree it builds is thrown away.
            Builder inner(assets_, t.file, nullptr, true, t.source);
            inner.Build(std::vector<const JsonValue*>{t.tree});
        } catch (...) {
            // Without this, the next field naming the template would take it as checked and its
            // fault would go unreported.
            assets_.ForgetTemplateCheck(&t);
            throw;
        }
    }

    AssetDatabase& assets_;
    // How messages call the file; for a template in a scene this also says which template.
    std::string file_;
    std::string source_;
    // Null when there is no running scene, and used by templates alone.
    Engine* live_;
    bool templateMode_;
    // Null to stop at the first fault. The list belongs to the caller.
    std::vector<SceneFault>* faults_;
    std::unique_ptr<BuiltScene> scene_ = std::make_unique<BuiltScene>();
    // Stays null until Finish, and null for good when no single root was built; "." paths are
    // refused then.
    GameObject* templateRoot_ = nullptr;
    bool readingEarly_ = false;
    mutable bool unresolved_ = false;  // while reading early: a path named an object not built yet
    ObjectPathTable byPath_;
    std::string nextPath_;
    // The components of the objects being built, each object's above its parent's, until
    // their fields are read.
    std::vector<Pending> building_;
    // These lists point into the trees owned by scene_, as byPath_ does. The objects are allocated
    // one by one, so the pointers stay good when a tree is attached or the scene is moved out.
    std::vector<Behaviour*> behaviours_;
    std::vector<Component*> players_;
    std::vector<GameObject*> objects_;
    std::vector<Component*> listed_[SceneIndex::kListedKinds];
    std::vector<Pending> waiting_;  // read early while an object they name was not built yet
};

// The members a scene file's top level may have, and "objects" among them.
void CheckTopLevel(const JsonValue& doc, const std::string& path) {
    // Faults of the top level carry no line or column, just the file's path and "/" for the place.
    if (!doc.IsObject()) throw LoadError(path + ": /: expected an object with \"objects\"");
    for (std::size_t m = 0; m < doc.Size(); ++m)
        if (doc.KeyAt(m) != "objects" && doc.KeyAt(m) != "templates" && doc.KeyAt(m) != "clips")
            throw LoadError(path + ": /: " + std::string(doc.KeyAt(m)) + ": unknown field");
    // An empty array is enough: a scene without objects is valid.
    if (!doc.Contains("objects") || !doc["objects"].IsArray())
        throw LoadError(path + ": /: objects: missing required field (an array of objects)");
}

// The scene's own templates and clips, which its objects may name, from the top-level members.
void ReadSceneAssets(AssetDatabase& assets, const JsonValue& top,
                     const std::shared_ptr<const JsonDocument>& document, const std::string& path) {
    assets.SetCurrentScene(path);
    if (const JsonValue* templates = top.Find("templates")) {
        if (!templates->IsObject())
            throw LoadError(path + ": /: templates: expected an object of templates");
        for (std::size_t m = 0; m < templates->Size(); ++m) {
            auto t = std::make_unique<TemplateAsset>();
            t->name = std::string(templates->KeyAt(m));
            t->file = path + " (template " + t->name + ")";
            t->source = path;
            // The template shares ownership of the document, because its tree is a pointer into it
            // and is read again whenever the template is built, long after the scene was loaded.
            t->document = document;
            t->tree = &(*templates)[m];
            assets.AddSceneTemplate(path, std::move(t));
        }
    }
    // Done even when the file has no "clips", so clips from an earlier load of the same scene do
    // not linger after being taken out of it.
    assets.ClearSceneClips(path);
    if (const JsonValue* clips = top.Find("clips")) {
        if (!clips->IsObject())
            throw LoadError(path + ": /: clips: expected an object of clips by name");
        for (std::size_t m = 0; m < clips->Size(); ++m) {
            auto clip = std::make_unique<AnimationClip>();
            const std::string name(clips->KeyAt(m));
            // The clip is added only after it has been read without a fault, so a half-read one is
            // never kept.
            if (auto fault = ReadClip((*clips)[m], name, *clip))
                throw LoadError(path + ": /: clips." + name +
                                (fault->where.empty() ? "" : "." + fault->where) + ": " +
                                fault->what);
            assets.AddSceneClip(path, std::move(clip));
        }
    }
}

// The name is the file's name without folder or extension: "scenes/Room.json" gives "Room".
std::unique_ptr<BuiltScene> Named(std::unique_ptr<BuiltScene> scene, const std::string& path) {
    scene->path = path;
    scene->name = std::filesystem::path(path).stem().string();
    return scene;
}

// Builds the scene's objects as the reader hands them over, each while its part of the file is
// still in the processor's caches, so that the room its values took serves the next (a large
// scene read whole and built after no longer fits the caches). Templates and clips, which the
// objects name, come before "objects" in the game's files; a file giving them after is read
// again whole. A fault is kept until the file is read: a fault of the text itself, or of its
// top level, comes first, as when the file is read whole before building.
class StreamedScene : public JsonElementSink {
  public:
    StreamedScene(AssetDatabase& assets, std::string path,
                  std::shared_ptr<const JsonDocument> document)
        : assets_(assets), path_(std::move(path)), document_(std::move(document)) {}

    // Returning true says that this element is finished with; false asks for it to be kept, since
    // a waiting component still points into it.
    bool Take(const JsonValue& earlier, std::size_t index, const JsonValue& element) override {
        if (!fault_.empty()) return true;  // nothing more is built, and nothing kept
        try {
            // At the first object, `earlier` holds the top-level members that came before
            // "objects". They are read once, before the Builder exists, because the first object
            // may already name a template or clip.
            if (!builder_) {
                ReadSceneAssets(assets_, earlier, document_, path_);
                // No list of faults is passed, so a streamed build ends at its first fault.
                builder_ = std::make_unique<Builder>(assets_, path_, nullptr, false);
            }
            return builder_->AddRoot(element, index);
        } catch (const LoadError& e) {
            fault_ = e.what();
            // Frees what was built so far. From here on the text in fault_ marks the failure, and
            // the remaining elements are only let through.
            builder_.reset();
            return true;
        }
    }

    // An object was handed over: it was built, or building stopped at a fault.
    bool Started() const { return builder_ || !fault_.empty(); }

    // Templates or clips after the objects, which were built before those were known.
    static bool AssetsFollowObjects(const JsonValue& doc) {
        // Order is all that counts: "clips" before "objects" gives false, "objects" before "clips"
        // gives true.
        bool objects = false;
        for (std::size_t m = 0; m < doc.Size(); ++m) {
            if (doc.KeyAt(m) == "objects")
                objects = true;
            else if (objects && (doc.KeyAt(m) == "templates" || doc.KeyAt(m) == "clips"))
                return true;
        }
        return false;
    }

    // To be called only once Started() is true, since an empty fault_ then means there is a
    // Builder to finish. Building can still fail here, when a waiting component names an object
    // that never came.
    std::unique_ptr<BuiltScene> Finish(const JsonValue& doc, std::string& error) {
        try {
            CheckTopLevel(doc, path_);
            if (fault_.empty()) return Named(builder_->Finish(), path_);
        } catch (const LoadError& e) {
            error = e.what();
            return nullptr;
        }
        error = fault_;
        return nullptr;
    }

  private:
    AssetDatabase& assets_;
    std::string path_;
    std::shared_ptr<const JsonDocument> document_;
    std::unique_ptr<Builder> builder_;
    std::string fault_;
};

}  // namespace

std::unique_ptr<BuiltScene> SceneLoader::LoadFile(const std::string& path, std::string& error) {
    std::error_code ec;
    // The form taking an error code does not throw; a path that cannot be examined counts as
    // missing and gets the same message.
    if (!std::filesystem::exists(path, ec)) {
        error = path + ": no such scene file";
        return nullptr;
    }
    return LoadStreamed([&](JsonDocument& doc, JsonElementSink* sink,
                            std::string& e) { return doc.ParseFile(path, e, "objects", sink); },
                        path, error);
}

// Here the path is not opened: it names the text in messages and gives the scene its path and
// name.
std::unique_ptr<BuiltScene> SceneLoader::LoadText(const std::string& text, const std::string& path,
                                                  std::string& error) {
    return LoadStreamed([&](JsonDocument& doc, JsonElementSink* sink,
                            std::string& e) { return doc.Parse(text, path, e, "objects", sink); },
                        path, error);
}

// Parses with the stream attached and then picks the result. `parse` may be called twice, so it
// must be able to start over from the beginning.
std::unique_ptr<BuiltScene> SceneLoader::LoadStreamed(const Parser& parse, const std::string& path,
                                                      std::string& error) {
    auto document = std::make_shared<JsonDocument>();
    StreamedScene stream(assets_, path, document);
    if (!parse(*document, &stream, error)) return nullptr;
    // No object was handed over, so "objects" is missing, empty or not an array. LoadDocument
    // reports this or makes an empty scene.
    if (!stream.Started()) return LoadDocument(std::move(document), path, error);
    if (StreamedScene::AssetsFollowObjects(document->Root())) {
        // A new document, because values the stream was finished with need not be in the first one
        // any more. Without a sink the second parse keeps everything, and what the stream has
        // built is dropped.
        document = std::make_shared<JsonDocument>();
        if (!parse(*document, nullptr, error)) return nullptr;
        return LoadDocument(std::move(document), path, error);
    }
    return stream.Finish(document->Root(), error);
}

namespace {
// Whether a build that went through found faults on its way (collecting them), and the first.
template <class Built>
Built Collected(Built built, const std::vector<SceneFault>* faults, std::string& error) {
    // Every fault in the list counts, including any that were in it before the build, as it is not
    // emptied here. The result is then replaced by an empty one, null or false, and what was built
    // is freed.
    if (!faults || faults->empty()) return built;
    error = faults->front().text;
    return Built{};
}

// A fault that stopped the build, kept with those collected before it.
void KeepStop(const LoadError& e, std::vector<SceneFault>* faults, std::string& error) {
    // Even while collecting, a fault raised outside any Try stops the build: a bad top level or
    // clip, for instance. It is added last, and it is the one given as the error.
    error = e.what();
    if (!faults) return;
    faults->push_back(e.fault);
    faults->back().text = e.what();
    if (e.fault.line == 0) faults->back().message = e.what();
}
}  // namespace

std::unique_ptr<BuiltScene> SceneLoader::LoadDocument(std::shared_ptr<const JsonDocument> document,
                                                      const std::string& path, std::string& error) {
    const JsonValue& doc = document->Root();
    try {
        CheckTopLevel(doc, path);
        ReadSceneAssets(assets_, doc, document, path);
        const JsonValue& objects = doc["objects"];
        // The pointers lead into the document, which the shared pointer held by this call keeps
        // alive through the build.
        std::vector<const JsonValue*> roots;
        roots.reserve(objects.Size());
        for (std::size_t i = 0; i < objects.Size(); ++i) roots.push_back(&objects[i]);
        // Given the list of faults, if there is one, so this way of loading can report many faults
        // at once where the streamed one stops at the first.
        Builder builder(assets_, path, nullptr, false, path, faults_);
        return Collected(Named(builder.Build(roots), path), faults_, error);
    } catch (const LoadError& e) {
        KeepStop(e, faults_, error);
        return nullptr;
    }
}

// Builds a fresh tree from the template's JSON. With a null `live`, fields that name objects of
// the running scene by '/' paths are left without a target and raise no fault.
std::unique_ptr<BuiltScene> SceneLoader::BuildTemplate(const TemplateAsset& source, Engine* live,
                                                       std::string& error) {
    try {
        Builder builder(assets_, source.file, live, true, source.source, faults_);
        return Collected(builder.Build(std::vector<const JsonValue*>{source.tree}), faults_, error);
    } catch (const LoadError& e) {
        KeepStop(e, faults_, error);
        return nullptr;
    }
}

// Reads the record into a throwaway instance, just to find its faults. Template mode without a
// running scene lets '/' paths pass unasked, while "." paths are refused, as there is no root.
bool SceneLoader::CheckRecord(const ClassInfo& cls, const JsonValue& record,
                              const std::string& path, std::string& error) {
    // Without a way to create an instance there is nothing to read into. This is reported in the
    // error text alone and not added to the collected faults.
    if (!cls.createRecord) {
        error = path + ": " + cls.name + " is not a record class";
        return false;
    }
    try {
        const std::shared_ptr<void> instance = cls.createRecord();
        Builder(assets_, path, nullptr, /*templateMode=*/true, path, faults_)
            .ReadDataRecord(cls, instance.get(), record);
        return Collected(true, faults_, error);
    } catch (const LoadError& e) {
        KeepStop(e, faults_, error);
        return false;
    }
}
