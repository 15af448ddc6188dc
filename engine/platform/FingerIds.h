#pragma once
// Small finger numbers for the system's touch ids, lowest free first, as a phone gives them. The
// mouse is finger 0, so real fingers start at 1.
#include <cstdint>
#include <map>
#include <utility>

namespace engine {

class FingerIds {
public:
    static constexpr int kFirst = 1;

    int Acquire(int64_t device, int64_t finger);
    // The finger's number, or -1 when it is not down.
    int Find(int64_t device, int64_t finger) const;
    void Release(int64_t device, int64_t finger);
    void Clear() { ids_.clear(); }

private:
    std::map<std::pair<int64_t, int64_t>, int> ids_;
};

} // namespace engine
