/*
 * Keeps the entries in a linked list, in insertion order, and a hash index from each key to its
 * list node. Insertions go through Add, which writes both containers, and Remove and Clear take
 * from both, so the two stay in step. List nodes never move, which lets the index hold iterators
 * and callers hold pointers to values.
 */
#pragma once

#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace dralm {

/// A map that enumerates in the order of insertion. Values keep their addresses until removed.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    // Of entries with equal keys the first wins, since Add refuses the later ones.
    OrderedMap(std::initializer_list<Entry> entries) { SetAll(entries); }
    // Rebuilt entry by entry: the other index holds iterators into the other list.
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) = default;
    // The by-value parameter serves both copy and move. Swapping lists keeps their iterators
    // valid, so each index still fits its list.
    OrderedMap& operator=(OrderedMap other) {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    /// False, and no change, when the key is there already.
    bool Add(const Key& key, Value value) {
        if (Contains(key)) {
            return false;
        }
        m_index.emplace(key, m_entries.emplace(m_entries.end(), key, std::move(value)));
        return true;
    }

    /// A key that is there already keeps its place.
    Value& operator[](const Key& key) {
        if (!Contains(key)) {
            Add(key, Value());
        }
        return At(key);
    }

    bool Remove(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            return false;
        }
        // Copied out first, because erasing from the index invalidates `found`. The node goes
        // last, so `key` may refer to the entry's own key.
        const auto entry = found->second;
        m_index.erase(found);
        m_entries.erase(entry);
        return true;
    }

    void Clear() {
        m_index.clear();
        m_entries.clear();
    }

    bool Contains(const Key& key) const { return m_index.contains(key); }
    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }
    Value& At(const Key& key) { return m_index.at(key)->second; }
    const Value& At(const Key& key) const { return m_index.at(key)->second; }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    template <class Entries> void SetAll(const Entries& entries) {
        for (const Entry& entry : entries) {
            Add(entry.first, entry.second);
        }
    }

    // The index stores mutable iterators, so even a const map yields a mutable pointer here; the
    // const Find adds the const back.
    Value* Lookup(const Key& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }

    std::list<Entry> m_entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator> m_index;
};

}  // namespace dralm
