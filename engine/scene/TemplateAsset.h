#pragma once

#include <memory>
#include <string>

#include "engine/scene/JsonDocument.h"

// An object tree kept as data (a zoom object of the item catalogue, say). Each instantiation
// builds it afresh, so references inside it point into the new copy.
struct TemplateAsset {
    std::string name;
    std::string file;    // how its faults name it
    std::string source;  // the file its text is in (the scene's, for a template a scene holds)
    std::shared_ptr<const JsonDocument> document;  // keeps `tree` alive
    const JsonValue* tree = nullptr;
};
