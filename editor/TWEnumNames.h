#pragma once
// The names of a level enumeration in value order, for the inspectors' drop-downs.
#include <cstdint>
#include <string>
#include <vector>

template <class E> std::vector<std::string> TWEnumNames(int32_t count) {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        names.emplace_back(ToString(static_cast<E>(i)));
    }
    return names;
}

// An inspector's drop-down entries, made by the first object that finds them empty.
template <class E> void TWFillEnumNames(std::vector<std::string>& names, int32_t count) {
    if (names.empty()) {
        names = TWEnumNames<E>(count);
    }
}
