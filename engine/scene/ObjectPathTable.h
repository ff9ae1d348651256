#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// The objects of a scene being built, by path ("/Room/Shelf/Book"), for the references the
// file makes. A scene of tens of thousands of objects looks up about as many paths as it has
// objects, so the table is kept compact: one flat array of slots (hash, object, where the path
// is) probed in place, and every path in one growing text, instead of a heap node and a string
// per object scattered over memory a large scene no longer fits the caches with.
class ObjectPathTable {
  public:
    // False, leaving the table as it was, when the path is already taken.
    bool Insert(std::string_view path, GameObject* object);
    // The object at that path, or null.
    GameObject* Find(std::string_view path) const;
    // Asks the processor for the slot where the path is to go, ahead of its Insert: in a large
    // scene the table no longer stays in the caches, and the slot is fetched while other work
    // goes on instead of holding up the insert.
    void Prefetch(std::string_view path) const;
    std::size_t Size() const { return count_; }

  private:
    struct Slot {
        std::uint64_t hash = 0;
        GameObject* object = nullptr;  // null: an empty slot
        std::uint32_t keyAt = 0;
        std::uint32_t keyLength = 0;
    };

    static std::uint64_t HashOf(std::string_view path);
    // The slot holding the path, or the empty slot where it would go.
    std::size_t SlotFor(std::string_view path, std::uint64_t hash) const;
    void Grow();

    std::vector<Slot> slots_;
    std::string keys_;
    std::size_t count_ = 0;
};
