/*
 * An open-addressing hash table from path to object. Insert and Find both go through SlotFor,
 * which walks from the hash's home slot to the match or the first empty slot. Nothing is ever
 * removed, so an empty slot reliably ends a search. The slot count stays a power of two, which
 * lets a mask stand in for a modulo.
 */
#include "engine/scene/ObjectPathTable.h"

#include <functional>
#include <stdexcept>

std::uint64_t ObjectPathTable::HashOf(std::string_view path) {
    return std::hash<std::string_view>{}(path);
}

// Needs a table with at least one empty slot, or the loop would not end: Insert grows first, and
// Find turns an empty table away.
std::size_t ObjectPathTable::SlotFor(std::string_view path, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.object) return i;
        if (s.hash == hash && std::string_view(keys_).substr(s.keyAt, s.keyLength) == path)
            return i;
    }
}

bool ObjectPathTable::Insert(std::string_view path, GameObject* object) {
    // Kept at most half full, so that a probe ends after a slot or two.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::uint64_t hash = HashOf(path);
    Slot& slot = slots_[SlotFor(path, hash)];
    if (slot.object) return false;
    if (keys_.size() + path.size() > UINT32_MAX) throw std::length_error("object paths too long");
    // keyAt is the length of the text before the append below, so the slot is filled first.
    slot = {hash, object, static_cast<std::uint32_t>(keys_.size()),
            static_cast<std::uint32_t>(path.size())};
    keys_.append(path);
    ++count_;
    return true;
}

GameObject* ObjectPathTable::Find(std::string_view path) const {
    if (slots_.empty()) return nullptr;
    return slots_[SlotFor(path, HashOf(path))].object;
}

void ObjectPathTable::Prefetch(std::string_view path) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[HashOf(path) & (slots_.size() - 1)], 1);
}

void ObjectPathTable::Grow() {
    // The 33rd path makes (32 + 1) * 2 = 66, over 64, and doubles the table to 128.
    std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (!s.object) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].object) i = (i + 1) & mask;
        slots_[i] = s;
    }
}
