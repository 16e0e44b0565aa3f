// What the soldier and skill panels share about their slots, which mirror one of the battle
// model's selection lists in slot order.
#pragma once

#include "engine/Containers.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <vector>

namespace selection {

// Removes the first entry with the id from a selection list (which releases it); false when none.
template <class Entry>
bool removeFirstWithId(engine::Array* list, int id) {
    for (std::size_t i = 0; i < list->count(); ++i) {
        if (static_cast<Entry*>(list->at(i))->id == id) {
            list->removeAt(i);
            return true;
        }
    }
    return false;
}

// Empties the slot holding `id`, then moves every later filled slot one place left: its entry is
// added again (which fills the first empty slot and appends to the list) before the slot is
// emptied (which drops the older list entry), so the list keeps the slot order. `empty(slot)`
// returns the slot's entry and empties it; `add(entry)` is the panel's own add. True when a slot held the id.
template <class Slot, class Entry, class Empty, class Add>
bool removeAndShift(const std::vector<Slot*>& slots, int id, Empty empty, Add add) {
    bool removed = false;
    for (Slot* slot : slots) {
        Entry* held = slot ? slot->getData() : nullptr;
        if (!held) continue;
        if (!removed) {
            if (held->id != id) continue;
            empty(slot);
            removed = true;
            continue;
        }
        engine::RefPtr<Entry> keep(held);
        add(keep.get());
        empty(slot);
    }
    return removed;
}

// Puts a saved selection back into the slots, in list order: an entry with no card of its kind,
// one repeating an earlier entry, or one finding no open slot (`open(slot)`) is dropped from the
// list. `fill(slot, entry)` shows the entry in the slot.
template <class Entry, class Card, class Slot, class Open, class Fill>
void restore(engine::Array* list, const std::vector<Card*>& cards, const std::vector<Slot*>& slots, Open open,
             Fill fill) {
    std::size_t next = 0;
    for (const engine::RefPtr<engine::Ref>& item : list->snapshot()) {
        auto* entry = static_cast<Entry*>(item.get());
        const auto same = [entry](const auto* icon) { return icon->getData()->id == entry->id; };
        const bool onCard = std::any_of(cards.begin(), cards.end(), same);
        const bool repeated = std::any_of(slots.begin(), slots.begin() + long(next), same);
        if (onCard && !repeated && next < slots.size() && open(slots[next]))
            fill(slots[next++], entry);
        else
            list->remove(entry);
    }
}

// A slot's picture: the whole texture, when there is one.
inline void showTexture(engine::Sprite* sprite, engine::Texture2D* texture) {
    if (!texture) return;
    sprite->setTexture(texture);
    sprite->setTextureRect({{0, 0}, texture->contentSize()});
}

}  // namespace selection
