#pragma once

#include <string>

class GameObject;

// "PATH active A collider C renderer R" then ` text "T"` and ` picture NAME` where they apply;
// A, C and R are 1, 0, or - where the object has none. Used by the headless `print`.
std::string ObjectText(const GameObject& object);
