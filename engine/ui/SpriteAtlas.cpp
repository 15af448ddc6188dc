#include "engine/ui/SpriteAtlas.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

class SpriteAtlasReader {
public:
    SpriteAtlasReader(SpriteAtlas& atlas, Vec2 pictureSize)
        : atlas_(atlas)
        , picture_(pictureSize) {}

    bool Read(const Json& doc) {
        if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_object()) {
            Log::Error("SpriteAtlas '{}': no \"frames\" object", atlas_.name_);
            return false;
        }
        if (doc.contains("pixelsPerUnit")) {
            const Json& ppu = doc["pixelsPerUnit"];
            if (ppu.is_number() && ppu.get<float>() > 0) {
                atlas_.pixelsPerUnit_ = ppu.get<float>();
            } else {
                Log::Error("SpriteAtlas '{}': pixelsPerUnit must be a positive number",
                           atlas_.name_);
            }
        }
        for (const auto& [name, entry] : doc["frames"].items()) {
            ReadFrame(name, entry);
        }
        return true;
    }

private:
    static bool Number(const Json& entry, const char* key, float& out) {
        if (!entry.contains(key) || !entry[key].is_number()) {
            return false;
        }
        out = entry[key].get<float>();
        return true;
    }

    bool ReadBorder(const Json& entry, SpriteFrame& frame) const {
        if (!entry.contains("border")) {
            return true;
        }
        const Json& b = entry["border"];
        if (!b.is_array() || b.size() != 4) {
            return false;
        }
        for (size_t i = 0; i < 4; ++i) {
            if (!b[i].is_number() || b[i].get<float>() < 0) {
                return false;
            }
            frame.border[static_cast<int>(i)] = b[i].get<float>();
        }
        return frame.border.x + frame.border.z <= frame.pixels.width &&
               frame.border.y + frame.border.w <= frame.pixels.height;
    }

    void ReadFrame(const std::string& name, const Json& entry) {
        SpriteFrame frame;
        frame.name = name;
        Rect& r = frame.pixels;
        const bool numbers = entry.is_object() && Number(entry, "x", r.x) &&
                             Number(entry, "y", r.y) && Number(entry, "w", r.width) &&
                             Number(entry, "h", r.height);
        const bool inside = numbers && r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
                            r.x + r.width <= picture_.x && r.y + r.height <= picture_.y;
        if (!inside) {
            Log::Error("SpriteAtlas '{}': frame '{}' is not a rectangle inside the {}x{} picture",
                       atlas_.name_, name, picture_.x, picture_.y);
            return;
        }
        if (!ReadBorder(entry, frame)) {
            Log::Error("SpriteAtlas '{}': frame '{}' has a bad border", atlas_.name_, name);
            frame.border = Vec4(0);
        }
        // Rows run from the top, and so does v.
        frame.uvLowerLeft = Vec2(r.x, r.y + r.height) / picture_;
        frame.uvUpperRight = Vec2(r.x + r.width, r.y) / picture_;
        atlas_.frames_.push_back(std::move(frame));
    }

    SpriteAtlas& atlas_;
    Vec2 picture_;
};

namespace {
ResourceCache<SpriteAtlas>& Cache() {
    static ResourceCache<SpriteAtlas> cache;
    return cache;
}
} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    const std::string key(path);
    if (auto cached = Cache().Get(key)) {
        return cached;
    }
    const std::optional<std::string> json = Resources::ReadText(path);
    if (!json) {
        Log::Error("SpriteAtlas::Load('{}'): no JSON file", key);
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Texture::Load(path);
    if (!texture) {
        Log::Error("SpriteAtlas::Load('{}'): no picture", key);
        return nullptr;
    }
    auto atlas = Parse(std::move(texture), *json, key);
    if (atlas) {
        Cache().Put(key, atlas);
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::shared_ptr<Texture> texture,
                                                std::string_view json, std::string name) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        Log::Error("SpriteAtlas '{}': no picture", name);
        return nullptr;
    }
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("SpriteAtlas '{}': malformed JSON", name);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = std::move(name);
    atlas->texture_ = std::move(texture);
    const Vec2 size(static_cast<float>(atlas->texture_->Width()),
                    static_cast<float>(atlas->texture_->Height()));
    if (!SpriteAtlasReader(*atlas, size).Read(doc)) {
        return nullptr;
    }
    return atlas;
}

const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &frames_[static_cast<size_t>(i)];
}

const SpriteFrame* SpriteAtlas::At(size_t index) const {
    return index < frames_.size() ? &frames_[index] : nullptr;
}

int SpriteAtlas::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < frames_.size(); ++i) {
        if (frames_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
