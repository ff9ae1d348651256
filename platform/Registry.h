#pragma once

// The class registry: every class a scene file can place registers its name, its editor fields
// and its bound operations once. The name is written only in the class's header:
//
//   static const char* ClassName() { return "ItemBox"; }
//
// and the rest in its own .cpp:
//
//   void ItemBox::Describe(ClassBuilder<ItemBox>& c) {
//       c.Field("slots", &ItemBox::slots);
//       c.Field("zoom", &ItemBox::zoom).Required();
//       c.Operation("OnSlotClick", &ItemBox::OnSlotClick);
//   }
//   REGISTER_CLASS(ItemBox)
//
// The scene loader, the headless `call` command and selectors all read the same table.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/EventList.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

struct ClassInfo;

// Names of an enumeration's members, by value from 0. Declare next to the enum:
//   const EnumInfo& DescribeEnum(Item::Type);
struct EnumInfo {
    std::string name;
    std::vector<std::string> members;
    int ValueOf(const std::string& member) const;  // -1 when unknown
    std::string NameOf(int value) const;           // the number itself when out of range
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    { DescribeEnum(e) } -> std::same_as<const EnumInfo&>;
};

enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Enum,
    Vec2,
    Vec3,
    Color,
    Object,     // GameObject*
    Transform,  // Transform*, written as an object path
    Component,  // a pointer to a component or behaviour of a given class
    Sound,
    Picture,
    Surface,
    Template,
    Clip,  // an animation clip by name, bound to the objects below the component's own
    Events,
    Record,  // a plain struct with its own registered fields
};

// Where the elements of a field live inside an instance and how to reach them.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool isArray = false;
    bool required = false;
    const EnumInfo* enumInfo = nullptr;
    const ClassInfo* refClass = nullptr;  // Component and Record kinds

    // Single value: address of the value. Array: address of the std::vector.
    std::function<void*(void* instance)> address;
    std::function<std::size_t(void* vec)> arraySize;
    std::function<void(void* vec, std::size_t n)> arrayResize;
    std::function<void*(void* vec, std::size_t i)> arrayElement;
    // Element access for kinds whose storage type varies (Enum, Component).
    std::function<void(void* element, int value)> setEnum;
    std::function<int(void* element)> getEnum;
    std::function<bool(void* element, ::Component* c)> setComponent;  // false: wrong class
    std::function<::Component*(void* element)> getComponent;
    // A rule on each value a scene file gives (what is wrong with it, or "" when it is fine).
    std::function<std::string(const void* element)> check;
};

enum class ArgKind { None, Int, Float, Bool, String, Enum };

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    const EnumInfo* enumInfo = nullptr;
    std::function<void(void* target, const BindingArg& arg)> invoke;
    // A rule for the fixed argument of a binding (and of a script's call): empty when it is
    // fine, else what is wrong. The loader refuses a scene whose binding breaks it.
    std::string (*checkArg)(const BindingArg& arg) = nullptr;
    // For an operation that opens a close-up: the camera it opens, read from its target. A tap
    // never opens again the view the player is already looking through.
    std::function<const ::Component*(const void* target)> opensView;
};

// What a class's own check found wrong with an instance whose fields were all read.
struct FieldFault {
    std::string field;
    std::string what;
};

struct RoutineInfo {
    std::string name;
    std::function<Routine(Behaviour& self)> start;
};

struct ClassInfo {
    std::string name;
    enum class Kind { Behaviour, Component, Record, Object } kind = Kind::Behaviour;
    std::function<std::unique_ptr<::Component>()> create;  // Behaviour and Component kinds
    std::function<std::shared_ptr<void>()> createRecord;   // Record kind: a default instance
    std::function<bool(const ::Component*)> isInstance;
    const std::type_info* type = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<RoutineInfo> routines;
    // Run by the loader once every field of an instance is set: a fault between fields (a
    // name that must be one of a list's). Empty: nothing to check.
    std::function<std::optional<FieldFault>(const void* instance)> check;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(const std::string& op) const;
    const RoutineInfo* FindRoutine(const std::string& routine) const;
};

namespace Registry {
// Registers a class under its name. A name that is already taken throws std::logic_error naming
// it; REGISTER_CLASS runs before main, so a clash stops the program at start-up with that
// message.
void Add(std::string_view name, const ClassInfo& (*get)());
// Null when no class of that name is registered.
const ClassInfo* Find(std::string_view name);
std::vector<const ClassInfo*> All();
// The class of a component as registered (the most derived registered class).
const ClassInfo* ClassOf(const ::Component& component);
// Operations on an object itself ("GameObject.SetActive"), for bindings and the `call`
// command; apart from the classes, as no scene file places a GameObject component.
const ClassInfo& ObjectOperations();
}  // namespace Registry

template <class T>
class ClassBuilder;

// The one ClassInfo of T, built on first use by T::Describe.
template <class T>
const ClassInfo& ClassOf();

namespace registry_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
concept HasDescribe = requires(ClassBuilder<T>& b) {
    T::Describe(b);
};

// Fills kind and element accessors for one element type.
template <class E>
void DescribeElement(FieldInfo& f) {
    if constexpr (std::is_same_v<E, int>)
        f.kind = FieldKind::Int;
    else if constexpr (std::is_same_v<E, float>)
        f.kind = FieldKind::Float;
    else if constexpr (std::is_same_v<E, bool>)
        f.kind = FieldKind::Bool;
    else if constexpr (std::is_same_v<E, std::string>)
        f.kind = FieldKind::String;
    else if constexpr (std::is_same_v<E, glm::vec2>)
        f.kind = FieldKind::Vec2;
    else if constexpr (std::is_same_v<E, glm::vec3>)
        f.kind = FieldKind::Vec3;
    else if constexpr (std::is_same_v<E, glm::vec4>)
        f.kind = FieldKind::Color;
    else if constexpr (std::is_same_v<E, SoundCue>)
        f.kind = FieldKind::Sound;
    else if constexpr (std::is_same_v<E, Picture>)
        f.kind = FieldKind::Picture;
    else if constexpr (std::is_same_v<E, ::Surface>)
        f.kind = FieldKind::Surface;
    else if constexpr (std::is_same_v<E, ::Template>)
        f.kind = FieldKind::Template;
    else if constexpr (std::is_same_v<E, ClipRef>)
        f.kind = FieldKind::Clip;
    else if constexpr (std::is_same_v<E, EventList>)
        f.kind = FieldKind::Events;
    else if constexpr (std::is_same_v<E, GameObject*>)
        f.kind = FieldKind::Object;
    else if constexpr (std::is_same_v<E, ::Transform*>)
        f.kind = FieldKind::Transform;
    else if constexpr (DescribedEnum<E>) {
        f.kind = FieldKind::Enum;
        f.enumInfo = &DescribeEnum(E{});
        f.setEnum = [](void* e, int v) { *static_cast<E*>(e) = static_cast<E>(v); };
        f.getEnum = [](void* e) { return static_cast<int>(*static_cast<E*>(e)); };
    } else if constexpr (std::is_pointer_v<E> &&
                         std::is_base_of_v<::Component, std::remove_pointer_t<E>>) {
        using C = std::remove_pointer_t<E>;
        f.kind = FieldKind::Component;
        f.refClass = &ClassOf<C>();
        f.setComponent = [](void* e, ::Component* c) {
            auto* typed = dynamic_cast<C*>(c);
            if (c && !typed) return false;
            *static_cast<C**>(e) = typed;
            return true;
        };
        f.getComponent = [](void* e) -> ::Component* { return *static_cast<C**>(e); };
    } else if constexpr (HasDescribe<E> && !std::is_base_of_v<::Component, E>) {
        f.kind = FieldKind::Record;
        f.refClass = &ClassOf<E>();
    } else {
        static_assert(sizeof(E) == 0, "this field type cannot be set from a scene file");
    }
}

template <class A>
void DescribeArg(OperationInfo& op) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int>)
        op.arg = ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        op.arg = ArgKind::Float;
    else if constexpr (std::is_same_v<D, bool>)
        op.arg = ArgKind::Bool;
    else if constexpr (std::is_same_v<D, std::string>)
        op.arg = ArgKind::String;
    else if constexpr (DescribedEnum<D>) {
        op.arg = ArgKind::Enum;
        op.enumInfo = &DescribeEnum(D{});
    } else {
        static_assert(sizeof(D) == 0,
                      "a bound operation takes none, or int, float, bool, string or enum");
    }
}

// Converts a binding's fixed argument to the operation's parameter type; the loader has
// already checked that it fits.
template <class A>
std::remove_cvref_t<A> ConvertArg(const BindingArg& arg) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, std::string>)
        return arg.stringValue;
    else if constexpr (std::is_same_v<D, float>) {
        return arg.kind == BindingArg::Kind::String ? std::stof(arg.stringValue)
                                                    : static_cast<float>(arg.intValue);
    } else if constexpr (std::is_same_v<D, bool>)
        return arg.intValue != 0;
    else
        return static_cast<D>(arg.intValue);
}

}  // namespace registry_detail

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class E>
    class FieldHandle {
      public:
        explicit FieldHandle(FieldInfo& f) : f_(f) {}
        // The scene file must set this field.
        FieldHandle& Required() {
            f_.required = true;
            return *this;
        }
        // Values the loader refuses: the rule says what is wrong, or "" for a good value
        //   c.Field("segments", &CylinderRenderer::segments).Check(SegmentsRule);
        FieldHandle& Check(std::string (*rule)(const E&)) {
            f_.check = [rule](const void* e) { return rule(*static_cast<const E*>(e)); };
            return *this;
        }

      private:
        FieldInfo& f_;
    };

    template <class M>
    auto Field(const std::string& name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.address = [member](void* instance) -> void* {
            return &(static_cast<T*>(instance)->*member);
        };
        if constexpr (registry_detail::IsVector<M>::value) {
            using E = typename registry_detail::IsVector<M>::Element;
            f.isArray = true;
            f.arraySize = [](void* v) { return static_cast<M*>(v)->size(); };
            f.arrayResize = [](void* v, std::size_t n) { static_cast<M*>(v)->resize(n); };
            f.arrayElement = [](void* v, std::size_t i) -> void* {
                return &(*static_cast<M*>(v))[i];
            };
            registry_detail::DescribeElement<E>(f);
            info_.fields.push_back(std::move(f));
            return FieldHandle<E>(info_.fields.back());
        } else {
            registry_detail::DescribeElement<M>(f);
            info_.fields.push_back(std::move(f));
            return FieldHandle<M>(info_.fields.back());
        }
    }

    template <class R>
    void Operation(const std::string& name, R (T::*method)()) {
        OperationInfo op;
        op.name = name;
        op.invoke = [method](void* target, const BindingArg&) {
            (static_cast<T*>(target)->*method)();
        };
        info_.operations.push_back(std::move(op));
    }
    template <class R, class A>
    void Operation(const std::string& name, R (T::*method)(A)) {
        AddOperation<A>(name, method);
    }
    // A query bound as an operation (its answer is not used by a binding).
    template <class R, class A>
    void Operation(const std::string& name, R (T::*method)(A) const) {
        AddOperation<A>(name, method);
    }
    // A two-argument operation bound with its second argument fixed here, so a binding
    // supplies only the first: c.Operation("SetFlag", &SaveManager::SetFlag, true).
    template <class R, class A, class B>
    void Operation(const std::string& name, R (T::*method)(A, B), std::type_identity_t<B> second) {
        AddOperation<A>(name, method, second);
    }

    // A rule for the argument of an operation added before:
    //   c.CheckArgument("CaptureScreenShot", FileNameInDataFolder);
    void CheckArgument(const std::string& operation, std::string (*rule)(const BindingArg&)) {
        for (OperationInfo& op : info_.operations)
            if (op.name == operation) op.checkArg = rule;
    }

    // Marks an operation added before as opening the view of the camera in `camera`:
    //   c.OpensView("OnClickObj", &ZoomCameraSetter::zoomCamera);
    template <class C>
    void OpensView(const std::string& operation, C* T::*camera) {
        static_assert(std::is_base_of_v<::Component, C>);
        for (OperationInfo& op : info_.operations)
            if (op.name == operation)
                op.opensView = [camera](const void* target) -> const ::Component* {
                    return static_cast<const T*>(target)->*camera;
                };
    }

    // A check of the whole instance after loading (ClassInfo::check).
    void Check(std::optional<FieldFault> (*check)(const T&)) {
        info_.check = [check](const void* instance) {
            return check(*static_cast<const T*>(instance));
        };
    }

    void Routine(const std::string& name, ::Routine (T::*method)()) {
        info_.routines.push_back(
            {name, [method](Behaviour& self) { return (static_cast<T&>(self).*method)(); }});
    }

    // Takes over the fields, operations and routines of a registered base class.
    template <class B>
    void Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        const ClassInfo& base = ClassOf<B>();
        info_.fields.insert(info_.fields.end(), base.fields.begin(), base.fields.end());
        info_.operations.insert(info_.operations.end(), base.operations.begin(),
                                base.operations.end());
        info_.routines.insert(info_.routines.end(), base.routines.begin(), base.routines.end());
    }
    // A rule for a field taken over from a base class, for this class only (a cylinder's
    // size must be above 0 where a plain box's may be anything).
    template <class E>
    void CheckInherited(const std::string& name, std::string (*rule)(const E&)) {
        for (FieldInfo& f : info_.fields)
            if (f.name == name) FieldHandle<E>(f).Check(rule);
    }

  private:
    // An operation whose binding supplies its first argument, of type A; any further
    // arguments are fixed at registration.
    template <class A, class Method, class... Fixed>
    void AddOperation(const std::string& name, Method method, Fixed... fixed) {
        OperationInfo op;
        op.name = name;
        registry_detail::DescribeArg<A>(op);
        op.invoke = [method, fixed...](void* target, const BindingArg& arg) {
            (static_cast<T*>(target)->*method)(registry_detail::ConvertArg<A>(arg), fixed...);
        };
        info_.operations.push_back(std::move(op));
    }

    ClassInfo& info_;
};

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = [] {
        ClassInfo ci;
        ci.name = T::ClassName();
        ci.type = &typeid(T);
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            ci.kind = ClassInfo::Kind::Behaviour;
        } else if constexpr (std::is_base_of_v<::Component, T>) {
            ci.kind = ClassInfo::Kind::Component;
        } else {
            ci.kind = ClassInfo::Kind::Record;
            if constexpr (std::is_default_constructible_v<T>)
                ci.createRecord = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        }
        if constexpr (std::is_base_of_v<::Component, T>) {
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                ci.create = [] { return std::unique_ptr<::Component>(new T()); };
            ci.isInstance = [](const ::Component* c) {
                return dynamic_cast<const T*>(c) != nullptr;
            };
        }
        ClassBuilder<T> builder(ci);
        T::Describe(builder);
        return ci;
    }();
    return info;
}

// In a class's .cpp, after its Describe; the class is registered under its ClassName(). It
// declares, in its header:
//   static const char* ClassName() { return "ItemBox"; }
//   static void Describe(ClassBuilder<ItemBox>& c);
#define REGISTER_CLASS(Type)                                                                     \
    namespace {                                                                                  \
    [[maybe_unused]] const bool registered_##Type =                                              \
        (Registry::Add(Type::ClassName(), []() -> const ClassInfo& { return ClassOf<Type>(); }), \
         true);                                                                                  \
    }
