#pragma once
// The level server's records: for tiles and for segments, each record's text under its name, in
// the order of first upload. They live in one file of the server's folder, replaced whole by an
// atomic write after every change, so a crash leaves the old records or the new. A name is data
// only: no path is ever made from one. Not thread-safe: the server holds one lock around it.
//
//     std::string error;
//     auto store = LevelServerStore::Open(folder, shippedTiles, shippedSegments, error);
//     store->Add(LevelServerStore::Kind::Tile, "City straight", recordText);
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class LevelServerStore {
public:
    enum class Kind : int32_t { Segment = 0, Tile = 1 };
    // The reply names are the request client's result names.
    enum class Outcome : int32_t { Success, BadInput, NameInUse, NotFound, Failed };
    using Records = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kFileName = "records.json";
    static constexpr size_t kMaxNameBytes = 200;
    static constexpr size_t kMaxRecordBytes = 256u << 10;
    static constexpr size_t kMaxRecords = 5000;
    // Well under what one reply of every record may hold (16 MiB), escapes included.
    static constexpr size_t kMaxTotalBytes = 6u << 20;

    // The folder's records. A folder without its file is filled from the seed pair (the level
    // data's two documents) and the file is written. None, with the reason, when the file is
    // there but does not read: it is left as it is.
    static std::unique_ptr<LevelServerStore> Open(const std::filesystem::path& folder,
                                                  std::string_view seedTiles,
                                                  std::string_view seedSegments,
                                                  std::string& error);

    // Stores the text as the record of that name, in place of one there was.
    Outcome Add(Kind kind, std::string_view name, std::string_view text);
    Outcome Rename(Kind kind, std::string_view from, std::string_view to);
    Outcome Delete(Kind kind, std::string_view name);
    const Records& All(Kind kind) const;

    // Non-empty, at most kMaxNameBytes of UTF-8, with no control characters.
    static bool IsAcceptableName(std::string_view name);
    // A JSON object of at most kMaxRecordBytes.
    static bool IsAcceptableRecord(std::string_view text);
    static std::string_view ToString(Outcome outcome);

private:
    explicit LevelServerStore(std::filesystem::path folder);
    bool Read(const std::string& text, std::string& error);
    void Seed(std::string_view document, const char* list, Kind kind);
    bool Persist() const;
    Outcome Commit(Records before, Kind kind);
    Records& List(Kind kind);
    size_t TotalBytes() const;

    std::filesystem::path folder_;
    Records tiles_;
    Records segments_;
};
