#pragma once
// A string-keyed map that remembers insertion order. The game state's maps are written in this
// order (the new game adds wardrobe and decoration categories in a set order, and a save must
// read back into the same record), so a sorted or hashed map will not do. Lookups go through a
// hash index; iteration yields std::pair<const Key, Value> like std::map.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace gp {

template <class Key, class Value>
class OrderedMap {
  public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) emplace(e.first, e.second);
    }
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
    // Copy-and-swap: entries hold a const key, so a list cannot be assigned element by element.
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            swap(copy);
        }
        return *this;
    }
    // A moved or swapped std::list keeps its nodes, so the index stays valid without rebuilding.
    OrderedMap(OrderedMap&& other) noexcept = default;
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        OrderedMap taken(std::move(other));
        swap(taken);
        return *this;
    }
    void swap(OrderedMap& other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
    }

    // The value under the key, appended with a default value when the key is new.
    Value& operator[](const Key& key) { return emplace(key, Value{}).first->second; }
    // Appends the entry unless the key exists; returns where the key's entry is and whether it
    // was added.
    std::pair<iterator, bool> emplace(const Key& key, Value value) {
        auto found = index_.find(key);
        if (found != index_.end()) return {found->second, false};
        entries_.emplace_back(key, std::move(value));
        auto it = std::prev(entries_.end());
        index_.emplace(key, it);
        return {it, true};
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }

    iterator find(const Key& key) {
        auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : found->second;
    }
    const_iterator find(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : const_iterator(found->second);
    }
    bool contains(const Key& key) const { return index_.count(key) != 0; }
    std::size_t count(const Key& key) const { return index_.count(key); }
    // The value under an existing key; throws std::out_of_range otherwise, like std::map::at.
    Value& at(const Key& key) { return index_.at(key)->second; }
    const Value& at(const Key& key) const { return index_.at(key)->second; }

    // Removes the key's entry; returns how many were removed (0 or 1).
    std::size_t erase(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return 0;
        entries_.erase(found->second);
        index_.erase(found);
        return 1;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Equal when the same entries come in the same order.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

  private:
    void Reindex() {
        index_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
    }

    std::list<value_type> entries_;
    std::unordered_map<Key, iterator> index_;
};

}  // namespace gp
