#pragma once

#include <string>
#include <vector>

struct OperationInfo;

// The optional fixed argument of a binding.
struct BindingArg {
    enum class Kind { None, Int, String };
    Kind kind = Kind::None;
    int intValue = 0;
    std::string stringValue;

    static BindingArg Int(int v) { return {Kind::Int, v, {}}; }
    static BindingArg String(std::string v) { return {Kind::String, 0, std::move(v)}; }
};

// One entry of an event list: an operation on a target, with its fixed argument.
struct Binding {
    // A component, or the GameObject itself for object operations such as SetActive.
    void* target = nullptr;
    const OperationInfo* operation = nullptr;
    BindingArg arg;

    void Invoke() const;
};

// A list of callbacks set in the scene file; the code only invokes it.
class EventList {
  public:
    std::vector<Binding> bindings;
    void Invoke() const {
        for (const auto& b : bindings) b.Invoke();
    }
};
