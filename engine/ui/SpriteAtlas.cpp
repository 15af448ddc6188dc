/*
 * Builds sprite atlases from a picture and a JSON list of named pixel rectangles. Load finds both
 * by one resource path, picks how far to halve the picture for the screen, and caches the result;
 * Parse takes them directly and does not cache. Both go through SpriteAtlasReader, which checks
 * each frame and works out its texture coordinates. FitToScreen later adjusts the detail of cached
 * atlases when the screen height changes. Frames are looked up by name or by index.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Fills an atlas from JSON. It holds a reference to the atlas, so it must not outlive it; Make
// uses a temporary for the one call.
class SpriteAtlasReader {
public:
    // The atlas of a picture and its parsed JSON; null with an error logged.
    static std::shared_ptr<SpriteAtlas> Make(std::shared_ptr<Texture> texture, const Json& doc,
                                             std::string name);

    SpriteAtlasReader(SpriteAtlas& atlas, Vec2 pictureSize)
        : atlas_(atlas)
        , picture_(pictureSize) {}

    // Fails just when there is no frames object. A bad pixelsPerUnit keeps the default and a bad
    // frame is dropped, each with an error, so one mistake does not lose the atlas.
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
        // ordered_json keeps the order of the file, so the first valid frame gets index 0. Dropped
        // frames leave no gap in the indices.
        for (const auto& [name, entry] : doc["frames"].items()) {
            ReadFrame(name, entry);
        }
        return true;
    }

private:
    static bool Number(const Json& entry, const char* key, float& out) {
        // The key is tested first because reading a missing key from a const object is not
        // allowed. On failure out is left as it was.
        if (!entry.contains(key) || !entry[key].is_number()) {
            return false;
        }
        out = entry[key].get<float>();
        return true;
    }

    // No border is fine. On failure some sides may already be written, which is why ReadFrame
    // clears them all.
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
        // x and z share the width, y and w the height. Opposite sides may meet but not overlap: 16
        // + 16 fits a width of 32, 17 + 16 does not.
        return frame.border.x + frame.border.z <= frame.pixels.width &&
               frame.border.y + frame.border.w <= frame.pixels.height;
    }

    void ReadFrame(const std::string& name, const Json& entry) {
        SpriteFrame frame;
        frame.name = name;
        // The numbers are read straight into the frame, which is thrown away if the rectangle
        // fails the test.
        Rect& r = frame.pixels;
        const bool numbers = entry.is_object() && Number(entry, "x", r.x) &&
                             Number(entry, "y", r.y) && Number(entry, "w", r.width) &&
                             Number(entry, "h", r.height);
        // Touching the right or bottom edge is allowed; an empty rectangle is not.
        const bool inside = numbers && r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
                            r.x + r.width <= picture_.x && r.y + r.height <= picture_.y;
        if (!inside) {
            Log::Error("SpriteAtlas '{}': frame '{}' is not a rectangle inside the {}x{} picture",
                       atlas_.name_, name, picture_.x, picture_.y);
            return;
        }
        if (!ReadBorder(entry, frame)) {
            Log::Error("SpriteAtlas '{}': frame '{}' has a bad border", atlas_.name_, name);
            // The frame is kept and simply has no border.
            frame.border = Vec4(0);
        }
        // Rows run from the top, and so does v.
        frame.uvLowerLeft = Vec2(r.x, r.y + r.height) / picture_;
        // In a 256 x 256 picture, a frame at 64, 32 of 64 x 32 has its lower left at 0.25, 0.25
        // and its upper right at 0.5, 0.125.
        frame.uvUpperRight = Vec2(r.x + r.width, r.y) / picture_;
        atlas_.frames_.push_back(std::move(frame));
    }

    SpriteAtlas& atlas_;
    // The size in the pixels that the JSON counts in, used both for the bounds test and to divide
    // the coordinates.
    Vec2 picture_;
};

std::shared_ptr<SpriteAtlas> SpriteAtlasReader::Make(std::shared_ptr<Texture> texture,
                                                     const Json& doc, std::string name) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        Log::Error("SpriteAtlas '{}': no picture", name);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    // Set before reading, since the reader's errors name the atlas.
    atlas->name_ = std::move(name);
    atlas->texture_ = std::move(texture);
    // Frames are in the packaged picture's pixels, whatever detail it is held at.
    const Vec2 size(static_cast<float>(atlas->texture_->SourceWidth()),
                    static_cast<float>(atlas->texture_->SourceHeight()));
    if (!SpriteAtlasReader(*atlas, size).Read(doc)) {
        return nullptr;
    }
    return atlas;
}

namespace {

ResourceCache<SpriteAtlas>& Cache() {
    static ResourceCache<SpriteAtlas> cache;
    return cache;
}

// What the JSON says, or the default, before the frames are read.
float PixelsPerUnitOf(const Json& doc) {
    // Makes the same test as Read but stays silent, as Read reports a bad value. Load needs the
    // number early, to choose the picture's detail before an atlas exists.
    const bool given = doc.is_object() && doc.contains("pixelsPerUnit") &&
                       doc["pixelsPerUnit"].is_number() && doc["pixelsPerUnit"].get<float>() > 0;
    return given ? doc["pixelsPerUnit"].get<float>() : SpriteAtlas::kDefaultPixelsPerUnit;
}

// The screen's height whose detail the cached atlases were last fitted to.
int& FittedHeight() {
    // Zero until the first fit, so the first FitToScreen with a real height goes through the
    // cache.
    static int height = 0;
    return height;
}

} // namespace

// Counts the halvings that still leave at least one picture pixel per screen pixel, up to
// kMaxHalvings. With 1000 pixels per unit and 400 on screen, one halving leaves 500 and is taken;
// a second would leave 250 and is not. An unknown height keeps full detail.
int SpriteAtlas::HalvingsFor(float pixelsPerUnit, int screenHeight) {
    if (screenHeight <= 0) {
        return 0;
    }
    const float screenPixelsPerUnit = static_cast<float>(screenHeight) / kViewHeightUnits;
    int halvings = 0;
    while (halvings < kMaxHalvings &&
           pixelsPerUnit / static_cast<float>(2 << halvings) >= screenPixelsPerUnit) {
        ++halvings;
    }
    return halvings;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path, int screenHeight) {
    const std::string key(path);
    // A cached atlas is returned whatever screenHeight asks for; its detail changes through
    // FitToScreen.
    if (auto cached = Cache().Get(key)) {
        return cached;
    }
    const std::optional<std::string> json = Resources::ReadText(path);
    if (!json) {
        Log::Error("SpriteAtlas::Load('{}'): no JSON file", key);
        return nullptr;
    }
    // With exceptions turned off, a parse error comes back as a discarded value.
    const Json doc = Json::parse(*json, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("SpriteAtlas '{}': malformed JSON", key);
        return nullptr;
    }
    const int halvings =
        HalvingsFor(PixelsPerUnitOf(doc), screenHeight > 0 ? screenHeight : Screen::Height());
    std::shared_ptr<Texture> texture = Texture::Load(path, halvings);
    if (!texture) {
        Log::Error("SpriteAtlas::Load('{}'): no picture", key);
        return nullptr;
    }
    auto atlas = SpriteAtlasReader::Make(std::move(texture), doc, key);
    // Failed loads are not cached, so a later call reads the files again.
    if (atlas) {
        Cache().Put(key, atlas);
    }
    return atlas;
}

void SpriteAtlas::FitToScreen() {
    // Returns at once while the height is unchanged, so frequent calls cost little.
    if (Screen::Height() == FittedHeight()) {
        return;
    }
    FittedHeight() = Screen::Height();
    Cache().ForEach([](const std::shared_ptr<SpriteAtlas>& atlas) {
        const int halvings = HalvingsFor(atlas->pixelsPerUnit_, Screen::Height());
        if (atlas->texture_ && atlas->texture_->Halvings() != halvings) {
            // Frames need no update: their coordinates are fractions, and their pixels refer to
            // the packaged size.
            atlas->texture_->Refit(halvings);
        }
    });
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::shared_ptr<Texture> texture,
                                                std::string_view json, std::string name) {
    const Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("SpriteAtlas '{}': malformed JSON", name);
        return nullptr;
    }
    return SpriteAtlasReader::Make(std::move(texture), doc, std::move(name));
}

// The pointer is into frames_, so it is good only while the atlas lives.
const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &frames_[static_cast<size_t>(i)];
}

const SpriteFrame* SpriteAtlas::At(size_t index) const {
    return index < frames_.size() ? &frames_[index] : nullptr;
}

// A linear search where the first match wins; -1 when there is none. Code that looks up a frame
// often can keep the index and use At.
int SpriteAtlas::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < frames_.size(); ++i) {
        if (frames_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
