/*
 * Turns a script's key names into the engine's keys. ParseKeyChord cuts the text at each '+' and
 * gives the parts to ParseKey, which tries the table, then single letters and digits, then the
 * function keys. One unknown part fails the whole chord. The order written is kept, and
 * GestureScript::PressKeys presses the keys in that order.
 */
#include "tools/drive/KeyNames.h"

#include <array>
#include <string>

namespace curbstorm {

namespace {

using engine::Key;

struct NamedKey {
    std::string_view name;
    Key key;
};

// These names match by exact case, so "escape" is unknown. Several names may share a key, as
// Return and Enter do.
constexpr std::array kNamedKeys{
    NamedKey{"Left", Key::Left},
    NamedKey{"Right", Key::Right},
    NamedKey{"Up", Key::Up},
    NamedKey{"Down", Key::Down},
    NamedKey{"Space", Key::Space},
    NamedKey{"Escape", Key::Escape},
    NamedKey{"Return", Key::Return},
    NamedKey{"Enter", Key::Return},
    NamedKey{"Backspace", Key::Backspace},
    NamedKey{"Tab", Key::Tab},
    NamedKey{"Delete", Key::Delete},
    NamedKey{"Shift", Key::LeftShift},
    NamedKey{"Ctrl", Key::LeftCtrl},
    NamedKey{"Alt", Key::LeftAlt},
    NamedKey{",", Key::Comma},
    NamedKey{"Comma", Key::Comma},
    NamedKey{".", Key::Period},
    NamedKey{"Period", Key::Period},
    NamedKey{"-", Key::Minus},
    NamedKey{"=", Key::Equals},
    NamedKey{"[", Key::LeftBracket},
    NamedKey{"]", Key::RightBracket},
};

constexpr int kFunctionKeys = 12;

std::optional<Key> ParseKey(std::string_view name) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == name) {
            return named.key;
        }
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Counts on the engine's letter keys following one another from A; digits and function
        // keys below need the same. Both cases give the same key, so "P" does not imply Shift.
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    }
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
    }
    for (int i = 1; i <= kFunctionKeys; ++i) {
        if (name == "F" + std::to_string(i)) {
            // "F12" gives i = 12 and so F1 + 11.
            return static_cast<Key>(static_cast<int>(Key::F1) + i - 1);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<Key>> ParseKeyChord(std::string_view text) {
    std::vector<Key> chord;
    while (!text.empty()) {
        // A '+' right at the start is the key itself, not a separator.
        const size_t plus = text.find('+', 1);
        // "Shift+P" gives "Shift" and leaves "P" for the next round. With no '+' left, substr
        // takes the whole rest.
        const std::string_view part = text.substr(0, plus);
        const std::optional<Key> key = ParseKey(part);
        if (!key) {
            return std::nullopt;
        }
        chord.push_back(*key);
        text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
    }
    if (chord.empty()) {
        return std::nullopt;
    }
    return chord;
}

} // namespace curbstorm
