/*
 * Holds tiles and segments as two ordered lists of name and text, and mirrors them in one JSON
 * file. Open reads that file, or fills the lists from the seed documents when there is none. Each
 * change checks its input, copies the list, edits it in memory and ends in Commit, which writes
 * the file or puts the copy back. There is no locking here, so the caller must let one call in at
 * a time.
 */
#include "standins/LevelServerStore.h"

#include "engine/scene/Log.h"
#include "engine/storage/DataFolder.h"
#include "services/QLJSONNode.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using Kind = LevelServerStore::Kind;
using Outcome = LevelServerStore::Outcome;
using Records = LevelServerStore::Records;

constexpr int kFileVersion = 1;

// A linear search that returns the end when the name is missing; the lists keep their order and
// have no index.
auto Find(Records& records, std::string_view name) {
    return std::find_if(records.begin(), records.end(),
                        [name](const auto& record) { return record.first == name; });
}

// Serialising is the test: dump throws on bytes that are not valid UTF-8.
bool IsWellFormedUtf8(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// The record's "Name", or "" (no acceptable name) when it has none.
std::string SeedName(const Json& record) {
    if (!record.is_object()) {
        return {};
    }
    const auto name = record.find("Name");
    return name != record.end() && name->is_string() ? name->get<std::string>() : std::string();
}

// The text is stored as a JSON string, not as nested JSON, so it comes back byte for byte.
Json ToJson(const Records& records) {
    Json list = Json::array();
    for (const auto& [name, text] : records) {
        list.push_back({{"n", name}, {"d", text}});
    }
    return list;
}

// On false, the entries read before the bad one stay in records. Open copes by discarding the
// whole store.
bool FromJson(const Json& list, Records& records) {
    if (!list.is_array()) {
        return false;
    }
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("n") || !entry.contains("d") ||
            !entry["n"].is_string() || !entry["d"].is_string()) {
            return false;
        }
        records.emplace_back(entry["n"].get<std::string>(), entry["d"].get<std::string>());
    }
    return true;
}

} // namespace

LevelServerStore::LevelServerStore(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

std::unique_ptr<LevelServerStore> LevelServerStore::Open(const std::filesystem::path& folder,
                                                         std::string_view seedTiles,
                                                         std::string_view seedSegments,
                                                         std::string& error) {
    std::unique_ptr<LevelServerStore> store(new LevelServerStore(folder));
    const engine::DataFolder files(folder);
    // An existing file decides alone, even with empty lists: seeds are not merged into it, and one
    // that does not read is never overwritten.
    if (files.Exists(kFileName)) {
        const std::optional<std::string> text = files.ReadText(kFileName);
        if (!text || !store->Read(*text, error)) {
            error = fmt::format("{} does not read ({}); it is left as it is",
                                (folder / kFileName).string(), text ? error : "unreadable");
            return nullptr;
        }
        return store;
    }
    store->Seed(seedTiles, "Tiles", Kind::Tile);
    store->Seed(seedSegments, "Segments", Kind::Segment);
    // Written at once, so the next start finds the file and does not seed again.
    if (!store->Persist()) {
        error = fmt::format("cannot write {}", (folder / kFileName).string());
        return nullptr;
    }
    return store;
}

bool LevelServerStore::Read(const std::string& text, std::string& error) {
    try {
        const Json root = Json::parse(text);
        // A missing list counts as empty, while one of the wrong shape fails the read.
        if (root.is_object() && FromJson(root.value("Tiles", Json::array()), tiles_) &&
            FromJson(root.value("Segments", Json::array()), segments_)) {
            return true;
        }
        error = "it is not a record list";
    } catch (const Json::exception& e) {
        error = e.what();
    }
    return false;
}

// The records of a level document, by their "Name"; the first of a name stays.
void LevelServerStore::Seed(std::string_view document, const char* list, Kind kind) {
    if (document.empty()) {
        return;
    }
    try {
        const Json root = Json::parse(document);
        // A missing list throws here. As with a document that does not parse, the error is logged,
        // the list stays empty and Open goes on.
        for (const Json& record : root.at(list)) {
            const std::string name = SeedName(record);
            // A record without a name arrives as "" and is skipped by the name check.
            if (IsAcceptableName(name) && Find(List(kind), name) == List(kind).end()) {
                List(kind).emplace_back(name, record.dump());
            }
        }
    } catch (const Json::exception& e) {
        engine::Log::Error("LevelServer: the {} to start from do not read: {}", list, e.what());
    }
}

// Rewrites both lists in full at each change, whichever of them changed.
bool LevelServerStore::Persist() const {
    const Json root = {
        {"Version", kFileVersion}, {"Tiles", ToJson(tiles_)}, {"Segments", ToJson(segments_)}};
    return engine::DataFolder(folder_).WriteText(kFileName, root.dump());
}

// Writes the change, or takes it back when it cannot be written.
Outcome LevelServerStore::Commit(Records before, Kind kind) {
    // The limits apply to the state after the edit. The bytes are summed over both lists but the
    // count is for this one, and a value exactly at a limit passes.
    if (TotalBytes() > kMaxTotalBytes || List(kind).size() > kMaxRecords) {
        List(kind) = std::move(before);
        return Outcome::BadInput;
    }
    if (!Persist()) {
        List(kind) = std::move(before);
        return Outcome::Failed;
    }
    return Outcome::Success;
}

Outcome LevelServerStore::Add(Kind kind, std::string_view name, std::string_view text) {
    if (!IsAcceptableName(name) || !IsAcceptableRecord(text)) {
        return Outcome::BadInput;
    }
    // Must be copied before the edit, as Commit restores the list from it.
    Records before = List(kind);
    const auto it = Find(List(kind), name);
    if (it != List(kind).end()) {
        // A known name keeps its place and gets the new text, so adding the same record twice
        // leaves one.
        it->second = std::string(text);
    } else {
        List(kind).emplace_back(name, text);
    }
    return Commit(std::move(before), kind);
}

Outcome LevelServerStore::Rename(Kind kind, std::string_view from, std::string_view to) {
    if (!IsAcceptableName(from) || !IsAcceptableName(to)) {
        return Outcome::BadInput;
    }
    const auto it = Find(List(kind), from);
    if (it == List(kind).end()) {
        return Outcome::NotFound;
    }
    // Comes after the search, so a missing name is still NotFound, and before the next check,
    // where the name would find itself and be reported in use. Nothing is written.
    if (from == to) {
        return Outcome::Success;
    }
    if (Find(List(kind), to) != List(kind).end()) {
        return Outcome::NameInUse;
    }
    Records before = List(kind);
    // Only the key changes; the record keeps its place and its text.
    Find(List(kind), from)->first = std::string(to);
    return Commit(std::move(before), kind);
}

Outcome LevelServerStore::Delete(Kind kind, std::string_view name) {
    if (!IsAcceptableName(name)) {
        return Outcome::BadInput;
    }
    const auto it = Find(List(kind), name);
    if (it == List(kind).end()) {
        return Outcome::NotFound;
    }
    Records before = List(kind);
    List(kind).erase(Find(List(kind), name));
    return Commit(std::move(before), kind);
}

const Records& LevelServerStore::All(Kind kind) const {
    return kind == Kind::Tile ? tiles_ : segments_;
}

// Gives the live list for editing, so a caller that may need to undo has to copy it first.
Records& LevelServerStore::List(Kind kind) {
    return kind == Kind::Tile ? tiles_ : segments_;
}

size_t LevelServerStore::TotalBytes() const {
    size_t total = 0;
    for (const Records* records : {&tiles_, &segments_}) {
        for (const auto& [name, text] : *records) {
            // Counts names and texts only. Name "ab" with text "{}" adds 4; the file is larger by
            // its JSON quoting and keys.
            total += name.size() + text.size();
        }
    }
    return total;
}

bool LevelServerStore::IsAcceptableName(std::string_view name) {
    // The limit is in bytes, so a letter such as é counts as 2.
    if (name.empty() || name.size() > kMaxNameBytes) {
        return false;
    }
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    return !control && IsWellFormedUtf8(name);
}

bool LevelServerStore::IsAcceptableRecord(std::string_view text) {
    // Checked first so that oversized text is never parsed.
    if (text.size() > kMaxRecordBytes) {
        return false;
    }
    try {
        // Valid JSON is not enough: an array or a bare number is refused.
        return QLJSONNode::Parse(text).IsObject();
    } catch (const std::exception&) {
        return false;
    }
}

// These words are what clients receive as "m", so changing one changes the protocol.
std::string_view LevelServerStore::ToString(Outcome outcome) {
    switch (outcome) {
    case Outcome::Success:
        return "success";
    case Outcome::BadInput:
        return "bad_input";
    case Outcome::NameInUse:
        return "name_in_use";
    case Outcome::NotFound:
        return "not_found";
    case Outcome::Failed:
        break;
    }
    return "failed";
}
