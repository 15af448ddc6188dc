#pragma once
// The names of a level enumeration in value order, for the inspectors' drop-downs.
#include <cstdint>
#include <string>
#include <vector>

template <class E> std::vector<std::string> TWEnumNames(int32_t count) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
        names.emplace_back(ToString(static_cast<E>(i)));
    }
    return names;
}
