#pragma once
// Where the stand-in plug-ins put what a phone's services would send: one JSON object a line in
// services/events.jsonl of the data folder. The file is bounded: a line that would take it past
// the bound first moves it to services/events.1.jsonl (replacing the one before), so the two
// files together never pass twice the bound. Safe to call from any thread.
//
//     EventJournal journal(DataFolder::Main());
//     journal.Append(R"({"service":"analytics","type":"event","name":"Run"})");
#include "engine/storage/DataFolder.h"

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

class EventJournal {
public:
    static constexpr const char* kFolder = "services";
    static constexpr const char* kFileName = "services/events.jsonl";
    static constexpr const char* kPreviousName = "services/events.1.jsonl";
    static constexpr size_t kMaxBytes = 1u << 20;

    explicit EventJournal(const engine::DataFolder& folder, size_t maxBytes = kMaxBytes);
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;
    ~EventJournal();

    // Adds one line (without its newline). False, with an error logged, when it was not written:
    // the file could not be written, or the line alone is longer than the bound.
    bool Append(std::string_view line);
    size_t MaxBytes() const { return maxBytes_; }

private:
    bool EnsureOpen();
    bool Rotate();
    bool WriteAll(std::string_view bytes);
    void Close();
    bool Fail(std::string_view what);

    std::filesystem::path file_;
    std::filesystem::path previous_;
    engine::DataFolder folder_;
    size_t maxBytes_;
    size_t size_ = 0;
    int fd_ = -1;
    std::mutex mutex_;
};
