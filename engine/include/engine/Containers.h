// Reference-holding containers for game objects: Array, IntDictionary (ascending keys) and
// OrderedDictionary (first-insertion order). Each retains what it holds.
#pragma once

#include "engine/Ref.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Array : public Ref {
public:
    static Array* create();
    bool init() { return true; }
    static Array* createWithCapacity(std::size_t capacity);

    std::size_t count() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    // Out of range gives nullptr and one log line.
    Ref* at(std::size_t index) const;
    template <class T> T* atAs(std::size_t index) const { return static_cast<T*>(at(index)); }
    Ref* last() const { return m_items.empty() ? nullptr : m_items.back().get(); }
    bool contains(const Ref* object) const;
    // Index of the first match, or -1.
    long indexOf(const Ref* object) const;

    void add(Ref* object);
    void insert(Ref* object, std::size_t index);
    // Removes the first occurrence; false when absent.
    bool remove(Ref* object);
    void removeAt(std::size_t index);
    void removeAll();
    void set(std::size_t index, Ref* object);

    // A copy that later changes to this array do not affect.
    std::vector<RefPtr<Ref>> snapshot() const { return m_items; }

    // Range-for over the elements; changing the array inside the loop aborts in debug builds
    // (iterate snapshot() where the loop body may change it).
    struct Cursor {
        const Array* array;
        std::size_t index;
        unsigned generation;
        Ref* operator*() const;
        Cursor& operator++() { ++index; return *this; }
        bool operator!=(const Cursor& o) const { return index != o.index; }
    };
    Cursor begin() const { return {this, 0, m_generation}; }
    Cursor end() const { return {this, m_items.size(), m_generation}; }

private:
    void changed() { ++m_generation; }
    std::vector<RefPtr<Ref>> m_items;
    unsigned m_generation = 0;
};

class IntDictionary : public Ref {
public:
    static IntDictionary* create();
    bool init() { return true; }

    // Null when absent; never inserts.
    Ref* get(int key) const;
    template <class T> T* getAs(int key) const { return static_cast<T*>(get(key)); }
    bool contains(int key) const { return m_items.count(key) != 0; }
    // Retains the new value before releasing any old one.
    void set(int key, Ref* value);
    bool remove(int key);
    void removeAll() { m_items.clear(); }
    std::size_t count() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    std::vector<int> keys() const;

    // Ascending key order.
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::map<int, RefPtr<Ref>> m_items;
};

// Dictionary in first-insertion order; setting an existing key replaces it in place.
template <class K>
class OrderedDictionary : public Ref {
public:
    static OrderedDictionary* create() { return createAutoreleased<OrderedDictionary>(); }
    bool init() { return true; }

    Ref* get(const K& key) const {
        for (const auto& [k, v] : m_items) if (k == key) return v.get();
        return nullptr;
    }
    template <class T> T* getAs(const K& key) const { return static_cast<T*>(get(key)); }
    bool contains(const K& key) const { return get(key) != nullptr; }
    void set(const K& key, Ref* value) {
        RefPtr<Ref> keep(value);
        for (auto& [k, v] : m_items) {
            if (k == key) { v = keep; return; }
        }
        m_items.emplace_back(key, keep);
    }
    bool remove(const K& key) {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if (it->first == key) { m_items.erase(it); return true; }
        }
        return false;
    }
    void removeAll() { m_items.clear(); }
    std::size_t count() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    // (key, value) at a position in insertion order.
    const std::pair<K, RefPtr<Ref>>& entryAt(std::size_t i) const { return m_items.at(i); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::pair<K, RefPtr<Ref>>> m_items;
};

// Value objects.

class Integer : public Ref {
public:
    static Integer* create(int value);
    bool init(int value) { m_value = value; return true; }
    int getValue() const { return m_value; }
    void setValue(int value) { m_value = value; }
private:
    int m_value = 0;
};

class Float : public Ref {
public:
    static Float* create(float value);
    bool init(float value) { m_value = value; return true; }
    float getValue() const { return m_value; }
private:
    float m_value = 0;
};

class Bool : public Ref {
public:
    static Bool* create(bool value);
    bool init(bool value) { m_value = value; return true; }
    bool getValue() const { return m_value; }
private:
    bool m_value = false;
};

class String : public Ref {
public:
    static String* create(std::string text);
    // printf-style, any length.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    bool init(std::string text) { m_text = std::move(text); return true; }
    const std::string& getString() const { return m_text; }
    const char* getCString() const { return m_text.c_str(); }
    int intValue() const;
    bool isEqual(const String* other) const { return other && other->m_text == m_text; }
private:
    std::string m_text;
};

// A transient payload (a point, a struct) carried as a Ref.
template <class T>
class Boxed : public Ref {
public:
    static Boxed* create(T value) { return createAutoreleased<Boxed>(std::move(value)); }
    bool init(T value) { m_value = std::move(value); return true; }
    const T& value() const { return m_value; }
    T& value() { return m_value; }
private:
    T m_value{};
};

}  // namespace engine
