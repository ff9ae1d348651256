#pragma once

#include <string>

#include <nlohmann/json.hpp>

// An object tree kept as data (a zoom object of the item catalogue, say). Each instantiation
// builds it afresh, so references inside it point into the new copy.
struct TemplateAsset {
    std::string name;
    std::string file;
    nlohmann::ordered_json tree;
};
