#pragma once
// Raised by an operation that this build does not provide; the text names the operation.
#include <stdexcept>
#include <string>

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what)
        : std::logic_error(what) {}
};
