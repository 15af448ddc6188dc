/*
 * Puts the event journal through four hard cases with a bound of 1000 bytes: four threads at once,
 * a line too long, a file that ends in half a line, and a folder that cannot be made. Results are
 * read back from the files with ReadJournal, which turns a damaged line into a discarded JSON
 * value instead of throwing.
 */
#include "ServiceFixture.h"

using namespace services_test;

namespace {

constexpr size_t kBound = 1000;

// A missing file counts as 0, since file_size would throw for it.
size_t FileSize(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
}

} // namespace

TEST(EventJournal, StaysWithinItsBoundAndKeepsWholeLinesFromManyThreads) {
    TempFolder folder;
    const engine::DataFolder data(folder.path());
    {
        // The 200 lines take at least 18 bytes each, so 3600 or more, while the two files may hold
        // 2000 together. Old lines therefore have to go during the run.
        EventJournal journal(data, kBound);
        constexpr int kWriters = 4;
        std::vector<std::thread> writers;
        writers.reserve(kWriters);
        for (int w = 0; w < kWriters; ++w) {
            writers.emplace_back([&journal, w] {
                for (int i = 0; i < 50; ++i) {
                    EXPECT_TRUE(journal.Append(Json{{"writer", w}, {"i", i}}.dump()));
                }
            });
        }
        for (std::thread& writer : writers) {
            writer.join();
        }
        // Appended after the joins, so it is sure to be the last line.
        EXPECT_TRUE(journal.Append(R"({"last":true})"));
    }
    EXPECT_LE(FileSize(folder.path() / EventJournal::kFileName), kBound);
    EXPECT_LE(FileSize(folder.path() / EventJournal::kPreviousName), kBound);
    const std::vector<Json> lines = ReadJournal(folder.path());
    ASSERT_FALSE(lines.empty());
    for (const Json& line : lines) {
        EXPECT_TRUE(line.is_object()) << "a line was cut or mixed with another";
    }
    EXPECT_EQ(lines.back(), Json::parse(R"({"last":true})"));
    // Each writer's lines keep their order.
    std::map<int, int> last;
    for (const Json& line : lines) {
        if (line.contains("writer")) {
            const int w = line["writer"];
            const int i = line["i"];
            EXPECT_TRUE(!last.contains(w) || i > last[w]);
            last[w] = i;
        }
    }
}

TEST(EventJournal, RefusesALineLongerThanTheBound) {
    TempFolder folder;
    LogCapture log;
    EventJournal journal(engine::DataFolder(folder.path()), kBound);
    // The text fills the bound exactly and leaves no room for a line end.
    EXPECT_FALSE(journal.Append(std::string(kBound, 'x')));
    EXPECT_TRUE(log.Has("over the journal's bound"));
    EXPECT_EQ(FileSize(folder.path() / EventJournal::kFileName), 0u);
}

TEST(EventJournal, EndsALineThatACrashCutShort) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / EventJournal::kFolder);
    // The second line has no line end. Were the next text joined to it, two lines would come back
    // instead of three.
    folder.Write(EventJournal::kFileName, "{\"a\":1}\n{\"b\":");
    EventJournal journal(engine::DataFolder(folder.path()), kBound);
    EXPECT_TRUE(journal.Append(R"({"c":3})"));
    const std::vector<Json> lines = ReadJournal(folder.path());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], Json::parse(R"({"c":3})"));
}

TEST(EventJournal, ReportsAFolderItCannotWrite) {
    TempFolder folder;
    // A file that has the folder's name keeps the folder from being created.
    folder.Write(EventJournal::kFolder, "a file where the folder should be");
    LogCapture log;
    EventJournal journal(engine::DataFolder(folder.path()), kBound);
    EXPECT_FALSE(journal.Append(R"({"a":1})"));
    EXPECT_TRUE(log.Has("EventJournal::"));
}
