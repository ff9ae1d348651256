/*
 * Holds a label's string, size and colour as plain public fields; Describe takes the builder for
 * this class.
 */
#pragma once

#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"

template <class T>
class ClassBuilder;

// A UI text label.
class Text : public Component {
  public:
    static const char* ClassName() { return "Text"; }
    static void Describe(ClassBuilder<Text>& c);

    bool enabled = true;
    std::string text;
    float fontSize = 16.0f;  // dp
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
};
