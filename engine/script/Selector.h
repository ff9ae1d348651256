#pragma once

#include <string>

class Component;
class Engine;
class GameObject;

// What a script selector names:
//   /A/B                 the object at that path
//   Class                the one component of that class in the loaded scenes
//   Class#N              the N-th of that class in file order, from 0
//   Class[field=value]   the one of that class whose editor field has that value
struct SelectorTarget {
    GameObject* object = nullptr;
    Component* component = nullptr;  // null for an object path
};

// False with a message when the selector names nothing or more than one thing.
bool ResolveSelector(const Engine& engine, const std::string& selector, SelectorTarget& out,
                     std::string& error);
