/*
 * Turns scene and template JSON into trees of GameObjects with their components, fields and event
 * bindings filled in, or into one error message. A Builder works in two passes: it first creates
 * the objects and components and records their paths, then sets the fields, so a reference may
 * point to an object that comes later in the document. A mismatch throws a LoadError, which the
 * SceneLoader functions turn into a null result and a text in error. Templates use the same
 * Builder, both for a check when a field names them and for building a copy.
 */
#include "engine/SceneLoader.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/JsonText.h"
#include "engine/TemplateAsset.h"
#include "platform/Registry.h"

using nlohmann::ordered_json;

namespace {

// Carries a finished message for the caller. LoadDocument and BuildTemplate catch this type alone,
// so other exceptions pass through them.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Object operations a binding may call on the GameObject itself.
const ClassInfo& GameObjectOps() {
    // Static because bindings keep a pointer to the operation found in here, which must stay valid
    // after the Builder is gone.
    static const ClassInfo info = [] {
        ClassInfo ci;
        ci.name = "GameObject";
        // This kind makes ReadBinding store the GameObject itself as the target instead of
        // searching its components. The cast in invoke below relies on that.
        ci.kind = ClassInfo::Kind::Object;
        OperationInfo setActive;
        setActive.name = "SetActive";
        setActive.arg = ArgKind::Bool;
        setActive.invoke = [](void* target, const BindingArg& arg) {
            static_cast<GameObject*>(target)->SetActive(arg.intValue != 0);
        };
        ci.operations.push_back(setActive);
        return ci;
    }();
    return info;
}

// Supplies the "got ..." half of the error messages, naming the JSON type rather than the value.
std::string Describe(const ordered_json& v) {
    switch (v.type()) {
        case ordered_json::value_t::null: return "null";
        case ordered_json::value_t::boolean: return "a boolean";
        case ordered_json::value_t::string: return "a string";
        case ordered_json::value_t::array: return "an array";
        case ordered_json::value_t::object: return "an object";
        // The type follows how the number was written: 2.0 is parsed as a float and lands here,
        // while 2 is an integer and takes the default.
        case ordered_json::value_t::number_float: return "a number with a fraction";
        default: return "a number";
    }
}

// Good for one Build call, since the path table, the pending list and the template root are filled
// and never reset. The mode decides where references are looked up: a scene searches its own
// objects, while a template searches itself for "." paths and the running scene for "/" paths.
class Builder {
public:
    Builder(AssetDatabase& assets, std::string file, Engine* live, bool templateMode)
        : assets_(assets), file_(std::move(file)), live_(live), templateMode_(templateMode) {}

    // The objects array must stay alive and unchanged until this returns, because the pending
    // entries point into it.
    std::unique_ptr<BuiltScene> Build(const ordered_json& objects) {
        auto scene = std::make_unique<BuiltScene>();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            scene->roots.push_back(BuildObject(objects[i], "", "objects[" + std::to_string(i) + "]"));
        }
        // Has to be set before the field pass, where "." paths are resolved from this root.
        if (templateMode_ && scene->roots.size() == 1) templateRoot_ = scene->roots.front().get();
        // By now every object is in byPath_ and has its components, so the first object's fields
        // can refer to the last object.
        for (auto& pending : pending_) SetFields(pending);
        for (auto& pending : pending_)
            if (auto* b = dynamic_cast<Behaviour*>(pending.component)) scene->behaviours.push_back(b);
        return scene;
    }

private:
    // A component that exists but whose fields are not yet set, with what the second pass needs to
    // set them and to report errors.
    struct Pending {
        Component* component;
        const ClassInfo* info;
        // Points into the document given to Build; it is not a copy.
        const ordered_json* json;
        std::string path;
    };

    // Joins file, object path, field and problem. With file "a.json", an empty where and field
    // "objects[0]", the message starts "a.json: /: objects[0]: ". It always throws, so callers
    // need no return after it.
    [[noreturn]] void Fail(const std::string& where, const std::string& field, const std::string& what) const {
        std::string msg = file_ + ": " + (where.empty() ? "/" : where);
        if (!field.empty()) msg += ": " + field;
        throw LoadError(msg + ": " + what);
    }

    glm::vec3 ReadVec3(const ordered_json& v, const std::string& where, const std::string& field) const {
        // The array type and size are tested first, so the three elements exist by the time they
        // are read.
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            Fail(where, field, "expected [x, y, z], got " + Describe(v));
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    // parentPath, not the parent: the parent is not attached to its own parent yet.
    std::unique_ptr<GameObject> BuildObject(const ordered_json& j, const std::string& parentPath,
                                            const std::string& slot) {
        if (!j.is_object()) Fail(parentPath, slot, "expected an object, got " + Describe(j));
        // Presence is tested before the lookup because operator[] on a const JSON object must not
        // be given a missing key.
        if (!j.contains("name")) Fail(parentPath, slot, "missing required field \"name\"");
        const auto& nameJson = j["name"];
        // A slash separates the parts of a path, so an object named "A/B" could not be told from
        // an object B under A.
        if (!nameJson.is_string() || nameJson.get<std::string>().empty() ||
            nameJson.get<std::string>().find('/') != std::string::npos)
            Fail(parentPath, slot + ".name", "expected a non-empty name without '/'");
        auto object = std::make_unique<GameObject>(nameJson.get<std::string>());
        std::string path = parentPath + "/" + object->name;
        // References find objects by path, so siblings need different names. The same name under
        // two parents is fine: "/A/Lamp" and "/B/Lamp" are separate keys.
        if (byPath_.count(path)) Fail(path, "name", "another object already has this path");
        byPath_[path] = object.get();

        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const ordered_json& v = it.value();
            // These three have their own steps before and after the loop. Any other key not
            // handled below is an error, so a misspelt "postion" is reported rather than ignored.
            if (key == "name" || key == "components" || key == "children") continue;
            if (key == "active" || key == "keepOnLoad") {
                if (!v.is_boolean()) Fail(path, key, "expected true or false, got " + Describe(v));
                if (key == "active") object->SetActive(v.get<bool>());
                else object->keepOnLoad = v.get<bool>();
            } else if (key == "position") {
                object->transform().localPosition = ReadVec3(v, path, key);
            } else if (key == "rotation") {
                object->transform().SetLocalEulerAngles(ReadVec3(v, path, key));
            } else if (key == "scale") {
                object->transform().localScale = ReadVec3(v, path, key);
            } else {
                Fail(path, key, "unknown field");
            }
        }

        GameObject* raw = object.get();
        if (j.contains("components")) {
            const auto& comps = j["components"];
            if (!comps.is_array()) Fail(path, "components", "expected an array, got " + Describe(comps));
            for (std::size_t i = 0; i < comps.size(); ++i) {
                std::string field = "components[" + std::to_string(i) + "]";
                const auto& c = comps[i];
                if (!c.is_object() || !c.contains("class") || !c["class"].is_string())
                    Fail(path, field, "expected an object with a \"class\" name");
                std::string className = c["class"].get<std::string>();
                const ClassInfo* info = Registry::Find(className);
                // A class that is registered without a create function cannot be made from JSON
                // and gets the same error as an unknown name.
                if (!info || !info->create) Fail(path, field, "unknown class \"" + className + "\"");
                Component* component = raw->AddComponent(info->create());
                component->classInfo = info;
                // Queued before the children are built, so pending_ runs from parent to child and,
                // within one object, in the listed order. Build hands on the behaviours in this
                // same order.
                pending_.push_back({component, info, &c, path});
            }
        }
        if (j.contains("children")) {
            const auto& children = j["children"];
            if (!children.is_array()) Fail(path, "children", "expected an array, got " + Describe(children));
            for (std::size_t i = 0; i < children.size(); ++i)
                raw->AddChild(BuildObject(children[i], path, "children[" + std::to_string(i) + "]"));
        }
        return object;
    }

    // Turns a path into an object or fails. The one null result comes from a "/" path in a
    // template checked without a running scene, and callers must accept it.
    GameObject* ResolveObject(const ordered_json& v, const std::string& where, const std::string& field) const {
        if (!v.is_string()) Fail(where, field, "expected an object path, got " + Describe(v));
        std::string p = v.get<std::string>();
        if (templateMode_ && (p == "." || p.starts_with("./"))) {
            if (!templateRoot_) Fail(where, field, "\".\" paths are only for templates");
            // Dropping the dot leaves the part below the root: with the root at "/Card", "./Icon"
            // becomes "/Card/Icon" and "." alone becomes "/Card".
            std::string full = templateRoot_->Path() + p.substr(1);
            if (auto it = byPath_.find(full); it != byPath_.end()) return it->second;
            Fail(where, field, "no object at path \"" + p + "\"");
        }
        if (!p.starts_with("/")) Fail(where, field, "object paths start with '/': \"" + p + "\"");
        // A scene being loaded sees its own objects only, so a "/" path cannot reach into whatever
        // is running.
        if (!templateMode_) {
            if (auto it = byPath_.find(p); it != byPath_.end()) return it->second;
        } else if (live_) {
            // In a template a "/" path means the running scene even if one of the template's own
            // objects has that path; those are reached with "./".
            if (GameObject* o = live_->FindObject(p)) return o;
        } else {
            // Checking a template on its own: the running scene is not there to ask.
            return nullptr;
        }
        Fail(where, field, "no object at path \"" + p + "\"");
    }

    // Returns the first component, in the object's order, that passes the class's isInstance test.
    // A class without such a test matches nothing.
    Component* FindComponentOf(const GameObject& object, const ClassInfo& cls) const {
        for (const auto& c : object.Components())
            if (cls.isInstance && cls.isInstance(c.get())) return c.get();
        return nullptr;
    }

    // Writes one value, either a plain field or a single array element. The casts trust that
    // element points to storage of the type that f.kind names.
    void SetElement(const FieldInfo& f, void* element, const ordered_json& v, const std::string& where,
                    const std::string& field) {
        switch (f.kind) {
            case FieldKind::Int:
                // Stricter than a test for a whole value: 2.0 is refused as well, because JSON
                // parses it as a float.
                if (!v.is_number_integer()) Fail(where, field, "expected an integer, got " + Describe(v));
                *static_cast<int*>(element) = v.get<int>();
                break;
            case FieldKind::Float:
                if (!v.is_number()) Fail(where, field, "expected a number, got " + Describe(v));
                *static_cast<float*>(element) = v.get<float>();
                break;
            case FieldKind::Bool:
                if (!v.is_boolean()) Fail(where, field, "expected true or false, got " + Describe(v));
                *static_cast<bool*>(element) = v.get<bool>();
                break;
            case FieldKind::String:
                if (!v.is_string()) Fail(where, field, "expected a string, got " + Describe(v));
                *static_cast<std::string*>(element) = v.get<std::string>();
                break;
            case FieldKind::Enum: {
                if (!v.is_string()) Fail(where, field, "expected a member name of " + f.enumInfo->name);
                // A negative result means the name is unknown, so enum members used in scene files
                // need values of zero or more.
                int value = f.enumInfo->ValueOf(v.get<std::string>());
                if (value < 0) Fail(where, field, "\"" + v.get<std::string>() + "\" is not a member of " + f.enumInfo->name);
                f.setEnum(element, value);
                break;
            }
            case FieldKind::Vec2:
                if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                    Fail(where, field, "expected [x, y], got " + Describe(v));
                *static_cast<glm::vec2*>(element) = {v[0].get<float>(), v[1].get<float>()};
                break;
            case FieldKind::Vec3:
                *static_cast<glm::vec3*>(element) = ReadVec3(v, where, field);
                break;
            case FieldKind::Color:
                *static_cast<glm::vec4*>(element) = ReadColor(v, where, field);
                break;
            // An explicit null clears the reference, here and for the Transform and Component
            // kinds below.
            case FieldKind::Object:
                *static_cast<GameObject**>(element) = v.is_null() ? nullptr : ResolveObject(v, where, field);
                break;
            case FieldKind::Transform: {
                GameObject* o = v.is_null() ? nullptr : ResolveObject(v, where, field);
                *static_cast<Transform**>(element) = o ? &o->transform() : nullptr;
                break;
            }
            case FieldKind::Component: {
                if (v.is_null()) {
                    f.setComponent(element, nullptr);
                    break;
                }
                GameObject* o = ResolveObject(v, where, field);
                // Without a running scene there is no object whose components could be searched,
                // so the check stops here and leaves the field as it was.
                if (!o) break;
                Component* c = FindComponentOf(*o, *f.refClass);
                if (!c) Fail(where, field, "the object \"" + v.get<std::string>() + "\" has no " + f.refClass->name);
                f.setComponent(element, c);
                break;
            }
            case FieldKind::Sound:
                if (!v.is_string()) Fail(where, field, "expected a sound name, got " + Describe(v));
                if (!assets_.HasSound(v.get<std::string>()))
                    Fail(where, field, "unknown sound \"" + v.get<std::string>() + "\"");
                static_cast<SoundCue*>(element)->name = v.get<std::string>();
                break;
            case FieldKind::Picture:
                // Null means no picture and clears the name. The Sound case above has no such form
                // and requires a known name.
                if (v.is_null()) {
                    static_cast<Picture*>(element)->name.clear();
                    break;
                }
                if (!v.is_string()) Fail(where, field, "expected a picture name, got " + Describe(v));
                if (!assets_.HasPicture(v.get<std::string>()))
                    Fail(where, field, "unknown picture \"" + v.get<std::string>() + "\"");
                static_cast<Picture*>(element)->name = v.get<std::string>();
                break;
            case FieldKind::Template: {
                if (!v.is_string()) Fail(where, field, "expected a template name, got " + Describe(v));
                std::string error;
                const TemplateAsset* t = assets_.FindTemplate(v.get<std::string>(), error);
                if (!t) Fail(where, field, error);
                // Checking at this point makes a broken template fail the load that names it, not
                // some later moment when a copy is built.
                CheckTemplate(*t);
                auto* out = static_cast<::Template*>(element);
                out->asset = t;
                out->name = t->name;
                break;
            }
            case FieldKind::Events:
                ReadEvents(*static_cast<EventList*>(element), v, where, field);
                break;
            case FieldKind::Record:
                ReadRecord(*f.refClass, element, v, where, field);
                break;
        }
    }

    glm::vec4 ReadColor(const ordered_json& v, const std::string& where, const std::string& field) const {
        if (v.is_string()) {
            std::string s = v.get<std::string>();
            // Accepts 6 or 8 hex digits after the '#'. Testing every digit here also means
            // std::stoi below cannot meet text it would throw on.
            bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                       s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (!hex) Fail(where, field, "expected \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
            // Two hex digits give 0 to 1: "#ff8000" yields 255/255 = 1, 128/255 = about 0.502 and
            // 0, with alpha 1 as only seven characters are present.
            auto channel = [&](std::size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
            return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        }
        if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            // Starts at all ones so that a three-channel array keeps alpha 1. Array channels are
            // taken as written, without scaling or clamping.
            glm::vec4 c(1.0f);
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) Fail(where, field, "colour channels are numbers");
                c[static_cast<int>(i)] = v[i].get<float>();
            }
            return c;
        }
        Fail(where, field, "expected a colour, got " + Describe(v));
    }

    // A record is either written in place as an object or given as a string that names a data
    // file. Both forms end in ReadRecordFields and follow the same rules.
    void ReadRecord(const ClassInfo& cls, void* record, const ordered_json& v, const std::string& where,
                    const std::string& field) {
        if (v.is_string()) {
            // A record kept in its own data file: assets/data/NAME.json.
            std::string name = v.get<std::string>();
            // The name becomes part of a file path, so it has to be a plain name without '/' or
            // "..".
            if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
                Fail(where, field, "bad data asset name \"" + name + "\"");
            std::string path = assets_.DataPath(name);
            if (!std::filesystem::exists(path)) Fail(where, field, "unknown data asset \"" + name + "\"");
            auto doc = std::make_unique<ordered_json>();
            std::string error;
            if (!ParseJsonFile(path, *doc, error)) throw LoadError(error);
            // Refers to the document on the heap, so it stays valid after the pointer moves into
            // dataDocs_ and when nested records make that vector grow.
            const ordered_json& kept = *doc;
            dataDocs_.push_back(std::move(doc));
            // The file path is added to the field name so that an error inside the record points
            // to the data file and not just to the scene.
            ReadRecordFields(cls, record, kept, where, field + " (" + path + ")");
            return;
        }
        ReadRecordFields(cls, record, v, where, field);
    }

    // Sets the fields in the document's order, then looks for required ones that are absent. The
    // prefix grows with the nesting and only serves messages, as in "DemoPanel.total".
    void ReadRecordFields(const ClassInfo& cls, void* instance, const ordered_json& v, const std::string& where,
                          const std::string& prefix, bool skipClassKey = false) {
        if (!v.is_object()) Fail(where, prefix, "expected an object, got " + Describe(v));
        for (auto it = v.begin(); it != v.end(); ++it) {
            // A component's "class" key sits among its fields and was used in the first pass.
            // Records have no such key, so there it is looked up like any other.
            if (skipClassKey && it.key() == "class") continue;
            const FieldInfo* f = cls.FindField(it.key());
            std::string field = prefix.empty() ? it.key() : prefix + "." + it.key();
            if (!f) Fail(where, field, "unknown field of " + cls.name);
            SetField(*f, instance, it.value(), where, field);
        }
        // Only the key's presence counts: a null value passes this test, and SetElement decides
        // whether the field's kind accepts it.
        for (const auto& f : cls.fields)
            if (f.required && !v.contains(f.name))
                Fail(where, prefix.empty() ? f.name : prefix + "." + f.name, "missing required field of " + cls.name);
    }

    void SetField(const FieldInfo& f, void* instance, const ordered_json& v, const std::string& where,
                  const std::string& field) {
        void* address = f.address(instance);
        if (!f.isArray) {
            SetElement(f, address, v, where, field);
            return;
        }
        if (!v.is_array()) Fail(where, field, "expected an array, got " + Describe(v));
        // Sized once before the loop, so that arrayElement has a slot for each value. An empty
        // JSON array gives an empty field.
        f.arrayResize(address, v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            SetElement(f, f.arrayElement(address, i), v[i], where, field + "[" + std::to_string(i) + "]");
    }

    void ReadEvents(EventList& list, const ordered_json& v, const std::string& where, const std::string& field) {
        if (!v.is_array()) Fail(where, field, "expected an array of bindings, got " + Describe(v));
        // The bindings in the document replace those already in the list; they are not added to
        // them.
        list.bindings.clear();
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string at = field + "[" + std::to_string(i) + "]";
            list.bindings.push_back(ReadBinding(v[i], where, at));
        }
    }

    // Builds one event binding from a target path, a "Class.Operation" name and an optional
    // argument, checking all three at load time so that mistakes do not wait for the event.
    Binding ReadBinding(const ordered_json& b, const std::string& where, const std::string& field) {
        if (!b.is_object()) Fail(where, field, "expected {\"target\", \"call\", \"arg\"}, got " + Describe(b));
        for (auto it = b.begin(); it != b.end(); ++it)
            if (it.key() != "target" && it.key() != "call" && it.key() != "arg")
                Fail(where, field + "." + it.key(), "unknown field of a binding");
        if (!b.contains("target")) Fail(where, field, "missing required field \"target\"");
        if (!b.contains("call") || !b["call"].is_string())
            Fail(where, field, "missing required field \"call\" (\"Class.Operation\")");
        std::string call = b["call"].get<std::string>();
        // Splits at the first dot: "DemoPanel.Press" gives class "DemoPanel" and operation
        // "Press".
        auto dot = call.find('.');
        if (dot == std::string::npos) Fail(where, field + ".call", "expected \"Class.Operation\", got \"" + call + "\"");
        std::string className = call.substr(0, dot), opName = call.substr(dot + 1);

        Binding binding;
        GameObject* target = ResolveObject(b["target"], where, field + ".target");
        const ClassInfo* cls = className == "GameObject" ? &GameObjectOps() : Registry::Find(className);
        if (!cls) Fail(where, field + ".call", "unknown class \"" + className + "\"");
        const OperationInfo* op = cls->FindOperation(opName);
        if (!op) Fail(where, field + ".call", className + " has no operation \"" + opName + "\"");
        // The target is null when a template is checked on its own. The class, operation and
        // argument are still checked then; just the component search is skipped.
        if (target) {
            if (cls->kind == ClassInfo::Kind::Object) {
                binding.target = target;
            } else {
                Component* c = FindComponentOf(*target, *cls);
                if (!c) Fail(where, field + ".target", "the object \"" + target->Path() + "\" has no " + className);
                binding.target = c;
            }
        }
        binding.operation = op;
        // A missing "arg" is passed as a null pointer, but a written null is passed as a value, so
        // an operation without an argument rejects it.
        binding.arg = ReadArg(*op, b.contains("arg") ? &b["arg"] : nullptr, where, field + ".arg");
        return binding;
    }

    // Checks the JSON value against the kind the operation declares and packs it into a
    // BindingArg.
    BindingArg ReadArg(const OperationInfo& op, const ordered_json* v, const std::string& where,
                       const std::string& field) const {
        if (op.arg == ArgKind::None) {
            if (v) Fail(where, field, op.name + " takes no argument");
            return {};
        }
        if (!v) Fail(where, field, op.name + " needs an argument");
        switch (op.arg) {
            case ArgKind::Int:
                if (!v->is_number_integer()) Fail(where, field, "expected an integer, got " + Describe(*v));
                return BindingArg::Int(v->get<int>());
            case ArgKind::Float:
                if (!v->is_number()) Fail(where, field, "expected a number, got " + Describe(*v));
                return BindingArg::String(std::to_string(v->get<double>()));
            case ArgKind::Bool:
                // Booleans travel as the integers 1 and 0, which is what SetActive's invoke tests.
                // The numbers 0 and 1 are accepted as well.
                if (v->is_boolean()) return BindingArg::Int(v->get<bool>() ? 1 : 0);
                if (v->is_number_integer() && (v->get<int>() == 0 || v->get<int>() == 1))
                    return BindingArg::Int(v->get<int>());
                // Fail does not return, so control cannot run on into the String case.
                Fail(where, field, "expected true or false, got " + Describe(*v));
            case ArgKind::String:
                if (!v->is_string()) Fail(where, field, "expected a string, got " + Describe(*v));
                return BindingArg::String(v->get<std::string>());
            case ArgKind::Enum: {
                if (!v->is_string()) Fail(where, field, "expected a member name of " + op.enumInfo->name);
                int value = op.enumInfo->ValueOf(v->get<std::string>());
                if (value < 0) Fail(where, field, "\"" + v->get<std::string>() + "\" is not a member of " + op.enumInfo->name);
                return BindingArg::Int(value);
            }
            case ArgKind::None: break;
        }
        return {};
    }

    // The class name is the prefix, so errors read "DemoPanel.total", and the "class" key is
    // skipped.
    void SetFields(const Pending& p) {
        ReadRecordFields(*p.info, p.component, *p.json, p.path, p.info->name, /*skipClassKey=*/true);
    }

    // A template is checked once, when a field first names it (also ends a template naming itself).
    void CheckTemplate(const TemplateAsset& t) {
        // False means the check has already begun or finished. For a template that contains
        // itself, this is what stops the recursion.
        if (!assets_.BeginTemplateCheck(&t)) return;
        try {
            // A null engine leaves "/" paths unresolved, and the built objects are thrown away, as
            // only the errors matter here.
            Builder inner(assets_, t.file, nullptr, true);
            ordered_json objects = ordered_json::array({t.tree});
            inner.Build(objects);
        } catch (...) {
            // Without this the failed template would count as checked, and the next field naming
            // it would be accepted without an error.
            assets_.ForgetTemplateCheck(&t);
            throw;
        }
    }

    AssetDatabase& assets_;
    std::string file_;
    // Consulted only for "/" paths in template mode; null for scenes and for template checks.
    Engine* live_;
    bool templateMode_;
    GameObject* templateRoot_ = nullptr;
    std::unordered_map<std::string, GameObject*> byPath_;
    std::vector<Pending> pending_;
    // Keeps data files that were read for records alive as long as the Builder.
    std::vector<std::unique_ptr<ordered_json>> dataDocs_;
};

}  // namespace

std::unique_ptr<BuiltScene> SceneLoader::LoadFile(const std::string& path, std::string& error) {
    std::error_code ec;
    // The error_code form returns false for a path that cannot be examined instead of throwing, so
    // this too ends in a message.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": no such scene file";
        return nullptr;
    }
    ordered_json doc;
    if (!ParseJsonFile(path, doc, error)) return nullptr;
    return LoadDocument(doc, path, error);
}

// Reads no scene file: path labels the errors, identifies the scene to the asset database and
// supplies its name.
std::unique_ptr<BuiltScene> SceneLoader::LoadText(const std::string& text, const std::string& path,
                                                  std::string& error) {
    ordered_json doc;
    if (!ParseJsonText(text, path, doc, error)) return nullptr;
    return LoadDocument(doc, path, error);
}

// Checks the top level, registers the scene's own templates, then builds the objects. Only
// "objects" and "templates" are allowed as keys, and "objects" is required.
std::unique_ptr<BuiltScene> SceneLoader::LoadDocument(const ordered_json& doc, const std::string& path,
                                                      std::string& error) {
    try {
        if (!doc.is_object()) throw LoadError(path + ": /: expected an object with \"objects\"");
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "objects" && it.key() != "templates")
                throw LoadError(path + ": /: " + it.key() + ": unknown field");
        if (!doc.contains("objects") || !doc["objects"].is_array())
            throw LoadError(path + ": /: objects: missing required field (an array of objects)");

        // The current scene and its templates must be registered before Build, because the field
        // pass looks templates up by name.
        assets_.SetCurrentScene(path);
        if (doc.contains("templates")) {
            const auto& templates = doc["templates"];
            if (!templates.is_object()) throw LoadError(path + ": /: templates: expected an object of templates");
            for (auto it = templates.begin(); it != templates.end(); ++it) {
                auto t = std::make_unique<TemplateAsset>();
                t->name = it.key();
                // Used as the file part of error messages, so a problem inside a template names
                // both the scene and the template.
                t->file = path + " (template " + it.key() + ")";
                t->tree = it.value();
                assets_.AddSceneTemplate(path, std::move(t));
            }
        }
        Builder builder(assets_, path, nullptr, false);
        auto scene = builder.Build(doc["objects"]);
        scene->path = path;
        // The file name without folder or extension: "assets/scenes/Showroom.json" becomes
        // "Showroom".
        scene->name = std::filesystem::path(path).stem().string();
        return scene;
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    }
}

// Builds a new copy of the template on each call. With live set, its "/" paths are looked up in
// the running scene, so an object missing there makes the build fail with a message.
std::unique_ptr<BuiltScene> SceneLoader::BuildTemplate(const TemplateAsset& source, Engine* live,
                                                       std::string& error) {
    try {
        Builder builder(assets_, source.file, live, true);
        // The Builder expects an array of roots, so the single tree is wrapped in one; having
        // exactly one root is also what makes "." paths work.
        ordered_json objects = ordered_json::array({source.tree});
        return builder.Build(objects);
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    }
}
