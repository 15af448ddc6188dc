#pragma once
// A level document that cannot be used, with where in it things went wrong.
#include <stdexcept>

class LevelDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
