#pragma once
// Draws one entry of a list with a chance in proportion to its weight.
//
//     const CardRewards* prize = GetRandomFromWeightedList::GetRandomItem(std::span(prizes));
//
// A draw on the boundary between two entries goes to the later one; a draw that passes every
// entry (at the very top of the range, or when all weights are 0) gives the first entry.
#include "engine/scene/Random.h"
#include "progression/WeightedInterface.h"

#include <concepts>
#include <cstddef>
#include <span>

class GetRandomFromWeightedList {
public:
    template <std::derived_from<WeightedInterface> T>
    static float GetTotalWeight(std::span<const T> items) {
        float total = 0;
        for (const T& item : items) {
            total += item.Chance();
        }
        return total;
    }

    // The entry that a draw of `draw` in [0, total weight] lands on; none for an empty list.
    template <std::derived_from<WeightedInterface> T>
    static const T* ItemAt(std::span<const T> items, float draw) {
        for (const T& item : items) {
            if (draw < item.Chance()) {
                return &item;
            }
            draw -= item.Chance();
        }
        return items.empty() ? nullptr : &items.front();
    }

    template <std::derived_from<WeightedInterface> T>
    static const T* GetRandomItem(std::span<const T> items) {
        return ItemAt(items, engine::Random::Range(0.0f, GetTotalWeight(items)));
    }
};
