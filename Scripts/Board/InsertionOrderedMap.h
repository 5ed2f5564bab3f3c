// A map that iterates in the order its keys were first added (the board's tiles and fog cells are
// walked in that order) with hashed lookups.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quarn::Kolvane {

template <class K, class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    // False, changing nothing, when the key is there already.
    bool TryAdd(const K& key, V value) {
        if (!index.try_emplace(key, entries.size()).second) return false;
        entries.emplace_back(key, std::move(value));
        return true;
    }
    // The value of the key, or nullptr.
    const V* Find(const K& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    bool Contains(const K& key) const { return index.contains(key); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<K, std::size_t> index;
};

}  // namespace Quarn::Kolvane
