// A program with two classes registered under one name. Registration runs before main, so the
// program must stop there with a message naming the class; "main ran" means it did not.
#include <cstdio>

#include "platform/Registry.h"

namespace {

struct HallLantern {
    static const char* ClassName() { return "Lantern"; }
    static void Describe(ClassBuilder<HallLantern>&) {}
};

struct GardenLantern {
    static const char* ClassName() { return "Lantern"; }
    static void Describe(ClassBuilder<GardenLantern>&) {}
};

}  // namespace

REGISTER_CLASS(HallLantern)
REGISTER_CLASS(GardenLantern)

int main() {
    std::puts("main ran");
    return 0;
}
