#pragma once
// One remote-configuration value, read as the kind the caller wants. Text that is not of that kind
// reads as false or 0.
#include <cstdint>
#include <string>

class RemoteConfigDataFile {
public:
    RemoteConfigDataFile() = default;
    explicit RemoteConfigDataFile(std::string text)
        : text_(std::move(text)) {}

    bool BooleanValue() const;
    double DoubleValue() const;
    int64_t LongValue() const;
    const std::string& StringValue() const { return text_; }

private:
    std::string text_;
};
