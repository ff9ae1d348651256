/*
 * Supplies the wording for each Kind in messages.
 */
#include "engine/store/FileLayer.h"

const char* FileLayer::Describe(Kind kind) {
    switch (kind) {
        case Kind::Missing:
            return "missing";
        case Kind::Regular:
            return "a regular file";
        case Kind::Folder:
            return "a folder";
        case Kind::SymbolicLink:
            return "a symbolic link";
        case Kind::Fifo:
            return "a FIFO";
        case Kind::Device:
            return "a device";
        case Kind::Socket:
            return "a socket";
    }
    // Reached only by a value outside the enumerators; having no default case lets compilers warn
    // when a new Kind is left out.
    return "something unknown";
}
