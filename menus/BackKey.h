#pragma once
// The back key of the screens: Escape, or P for the screen stack. One press does one thing: the
// first to take a frame's press has it, and it is gone for everyone else in that frame.
//
//     if (BackKey::Take(BackKey::Keys::EscapeOrP)) { top->OnBackButtonPressed(); }
#include <cstdint>

class BackKey {
public:
    enum class Keys { Escape, EscapeOrP };

    // True once per frame, when the keys went down this frame and nobody took the press yet.
    static bool Take(Keys keys);
    // Whether this frame's press has been taken.
    static bool TakenThisFrame();

private:
    static inline uint64_t takenFrame_ = UINT64_MAX;
};
