#pragma once

#include <string>

struct FieldInfo;

// A single-valued editor field as a script writes it: numbers, true/false, enum member names,
// strings as they are, references as object paths, assets by name.
std::string FieldText(const FieldInfo& field, void* instance);
