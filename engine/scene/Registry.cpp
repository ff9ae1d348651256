/*
 * Keeps classes by name and answers lookups of their fields, operations, routines and enum
 * members. Add stores just a getter, so a class's description is fetched when Find, All or ClassOf
 * needs it. ClassOf goes from a component to its description through a second map keyed by C++
 * type, built on the first call and again after a later Add.
 */
#include "platform/Registry.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace {
struct Table {
    std::map<std::string, const ClassInfo& (*)(), std::less<>> byName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
    bool typesBuilt = false;
};
// Built on first use, so Add may run from the initializers of other files' globals, whatever their
// order.
Table& table() {
    static Table t;
    return t;
}
}  // namespace

int EnumInfo::ValueOf(const std::string& member) const {
    auto it = std::find(members.begin(), members.end(), member);
    // The value is the member's position: in {A, B, C}, C is 2, so reordering the members changes
    // what a stored number means.
    return it == members.end() ? -1 : static_cast<int>(it - members.begin());
}

std::string EnumInfo::NameOf(int value) const {
    if (value >= 0 && value < static_cast<int>(members.size()))
        return members[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(const std::string& op) const {
    for (const auto& o : operations)
        if (o.name == op) return &o;
    return nullptr;
}

const RoutineInfo* ClassInfo::FindRoutine(const std::string& routine) const {
    for (const auto& r : routines)
        if (r.name == routine) return &r;
    return nullptr;
}

namespace Registry {
void Add(std::string_view name, const ClassInfo& (*get)()) {
    // A scene file names a class by its name alone, so a second class under it would make
    // every file that uses it mean one of two classes.
    if (!table().byName.try_emplace(std::string(name), get).second)
        throw std::logic_error("two classes are registered as \"" + std::string(name) +
                               "\"; each class needs a name of its own");
    // The map by type lacks the new class until ClassOf builds it again.
    table().typesBuilt = false;
}

const ClassInfo* Find(std::string_view name) {
    auto it = table().byName.find(name);
    return it == table().byName.end() ? nullptr : &it->second();
}

std::vector<const ClassInfo*> All() {
    std::vector<const ClassInfo*> out;
    for (auto& [name, get] : table().byName) out.push_back(&get());
    return out;
}

const ClassInfo* ClassOf(const ::Component& component) {
    Table& t = table();
    if (!t.typesBuilt) {
        t.byType.clear();
        for (auto& [name, get] : t.byName) {
            const ClassInfo& info = get();
            if (info.type) t.byType[std::type_index(*info.type)] = &info;
        }
        t.typesBuilt = true;
    }
    // The match is on the exact type: a subclass that is not registered itself gives null, even
    // when its base is.
    auto it = t.byType.find(std::type_index(typeid(component)));
    return it == t.byType.end() ? nullptr : it->second;
}

// These operations act on the object and not on a component, so their description stands outside
// the table and Find does not return it.
const ClassInfo& ObjectOperations() {
    static const ClassInfo info = [] {
        ClassInfo ci;
        ci.name = "GameObject";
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
}  // namespace Registry
