#include "engine/render/Lines.h"

namespace engine {

namespace {

// A frame that is never drawn must not let the lines pile up.
constexpr size_t kMaxPending = 1 << 16;

std::vector<Lines::Line>& List() {
    static std::vector<Lines::Line> lines;
    return lines;
}

} // namespace

void Lines::Draw(const Vec3& from, const Vec3& to, const Color& color) {
    Draw(from, to, color, nullptr);
}

void Lines::Draw(const Vec3& from, const Vec3& to, const Color& color,
                 std::shared_ptr<Material> material) {
    if (List().size() < kMaxPending) {
        List().push_back({from, to, color, std::move(material)});
    }
}

size_t Lines::Count() {
    return List().size();
}

void Lines::Clear() {
    List().clear();
}

const std::vector<Lines::Line>& Lines::Pending() {
    return List();
}

} // namespace engine
