/*
 * Keeps one shared list of names, repeats included: Note() appends, ThisFrame() reads and
 * BeginFrame() empties it.
 */
#include "engine/render/FirstUses.h"

namespace engine {

namespace {

std::vector<std::string>& Noted() {
    static std::vector<std::string> noted;
    return noted;
}

} // namespace

void FirstUses::Note(std::string what) {
    Noted().push_back(std::move(what));
}

void FirstUses::BeginFrame() {
    Noted().clear();
}

const std::vector<std::string>& FirstUses::ThisFrame() {
    return Noted();
}

} // namespace engine
