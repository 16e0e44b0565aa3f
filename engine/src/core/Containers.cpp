/*
 * Provides a reference-holding array, a dictionary keyed by int, and boxed values that can be
 * stored in them. Array's mutators report through changed(), and its cursor compares generations
 * to catch changes made during a range-for.
 */
#include "engine/Containers.h"

#include "engine/Log.h"

#include <algorithm>
#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

Array* Array::create() { return createAutoreleased<Array>(); }

Array* Array::createWithCapacity(std::size_t capacity) {
    Array* array = create();
    array->m_items.reserve(capacity);
    return array;
}

Ref* Array::Cursor::operator*() const {
    // The loop's array changed under it: the caller should have iterated a snapshot.
    assert(generation == array->m_generation && "Array changed inside a range-for over it");
    // With assertions compiled out, a cursor past the end of a shrunken array yields null instead
    // of reading out of bounds.
    return index < array->m_items.size() ? array->m_items[index].get() : nullptr;
}

Ref* Array::at(std::size_t index) const {
    if (index >= m_items.size()) {
        Log::warn("Array::at(%zu) out of range (count %zu)", index, m_items.size());
        return nullptr;
    }
    return m_items[index].get();
}

bool Array::contains(const Ref* object) const { return indexOf(object) >= 0; }

long Array::indexOf(const Ref* object) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Compares identity, not value: two Integer objects holding 5 are different elements.
        if (m_items[i].get() == object) return static_cast<long>(i);
    }
    return -1;
}

void Array::add(Ref* object) {
    m_items.emplace_back(object);
    changed();
}

void Array::insert(Ref* object, std::size_t index) {
    // An index past the end appends: 9 on an array of 3 becomes 3.
    index = std::min(index, m_items.size());
    m_items.insert(m_items.begin() + static_cast<long>(index), RefPtr<Ref>(object));
    changed();
}

bool Array::remove(Ref* object) {
    // Removes just the first occurrence; duplicates stay.
    long i = indexOf(object);
    if (i < 0) return false;
    removeAt(static_cast<std::size_t>(i));
    return true;
}

void Array::removeAt(std::size_t index) {
    if (index >= m_items.size()) return;
    RefPtr<Ref> keep = m_items[index];  // released after the array is consistent again
    m_items.erase(m_items.begin() + static_cast<long>(index));
    changed();
}

void Array::removeAll() {
    // The old items are released when this function returns, so destructors they trigger find the
    // array already empty.
    auto old = std::move(m_items);
    m_items.clear();
    changed();
}

void Array::set(std::size_t index, Ref* object) {
    if (index >= m_items.size()) return;
    m_items[index] = RefPtr<Ref>(object);
    changed();
}

IntDictionary* IntDictionary::create() { return createAutoreleased<IntDictionary>(); }

Ref* IntDictionary::get(int key) const {
    auto it = m_items.find(key);
    // A stored null and a missing key both read as null.
    return it == m_items.end() ? nullptr : it->second.get();
}

void IntDictionary::set(int key, Ref* value) {
    // Holds the value through the assignment, which may release the entry being replaced.
    RefPtr<Ref> keep(value);
    m_items[key] = keep;
}

bool IntDictionary::remove(int key) { return m_items.erase(key) != 0; }

std::vector<int> IntDictionary::keys() const {
    std::vector<int> out;
    out.reserve(m_items.size());
    for (const auto& entry : m_items) out.push_back(entry.first);
    return out;
}

Integer* Integer::create(int value) { return createAutoreleased<Integer>(value); }
Float* Float::create(float value) { return createAutoreleased<Float>(value); }
Bool* Bool::create(bool value) { return createAutoreleased<Bool>(value); }
String* String::create(std::string text) { return createAutoreleased<String>(std::move(text)); }

String* String::createWithFormat(const char* format, ...) {
    va_list args, copy;
    va_start(args, format);
    // Measuring consumes an argument list, so it works on a copy and leaves the original for the
    // writing pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    // The extra byte is the terminator, which lands on the string's own: 42 under "%d" measures 2
    // and is written with a limit of 3.
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return create(std::move(text));
}

// Parses leading digits only: "12abc" gives 12, and text without a number gives 0.
int String::intValue() const { return std::atoi(m_text.c_str()); }

}  // namespace engine
