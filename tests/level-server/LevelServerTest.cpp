// The level server over HTTP: the token it makes and checks, the limits of a request, records
// kept by name only and written whole, and what survives a restart.
#include "standins/LevelServer.h"

#include "standins/LevelServerStore.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

// The seed tile and, below, the seed segment that uses it. The tests count on the names "Plain"
// and "One" being on the server from the start. The adjoining raw strings join into one line of
// JSON.
constexpr const char* kTiles =
    R"({"Version":1,"Tiles":[{"Name":"Plain","Type":"Run","Powerups":[],"Obstacles":[],)"
    R"("CoinLocations":[],"CoinSetData":[],"CoinCurveData":[],"CameraEffect":""}]})";
constexpr const char* kSegments =
    R"({"Version":1,"Level":"default","Segments":[{"Name":"One","ShouldTest":"False",)"
    R"("EditorDev":"False","MaxPolyCount":0,"location":"City","Tiles":["Plain"],)"
    R"("MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"}]})";

// Gives each test a server over a folder of its own. A test restarts the server by resetting the
// pointer and calling Start again, which leaves the folder as it was.
class LevelServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep cases that run side by side out of each other's
        // folders. Whatever an earlier process with the same id left there is removed before the
        // server starts.
        folder = std::filesystem::temp_directory_path() /
                 ("curbstorm-level-server-test-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Start();
    }
    void TearDown() override {
        // The server goes first, so that its folder is not removed while it still runs.
        server.reset();
        std::filesystem::remove_all(folder);
    }
    void Start() {
        std::string error;
        // The new server is made before the assignment lets go of the old one. A restart over the
        // same folder therefore resets the pointer first, or both would run on it at once.
        server = LevelServer::Start(
            {.folder = folder, .seedTiles = kTiles, .seedSegments = kSegments}, error);
        ASSERT_TRUE(server) << error;
    }

    // A form POST to the API; the HTTP status and the parsed reply (null when not JSON).
    std::pair<int, nlohmann::json> Post(const httplib::Params& fields,
                                        const std::string& token = "") {
        httplib::Client client("127.0.0.1", server->Port());
        // An empty token stands for the server's own, so this helper cannot send a request with an
        // empty one.
        const std::string path = "/qzp/api?token=" + (token.empty() ? server->Token() : token);
        const auto result = client.Post(path, fields);
        if (!result) {
            // No reply at all gives status 0, which no HTTP status equals.
            return {0, nullptr};
        }
        // Parsing is told not to throw. A body that is not JSON gives a value that is not an
        // object, which Result turns into an empty string.
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }

    // The outcome code inside the reply. It is empty for a reply that is not an object, so a
    // comparison with a code fails instead of throwing.
    static std::string Result(const nlohmann::json& reply) {
        return reply.is_object() ? reply["fR"].value("m", "") : "";
    }

    std::filesystem::path folder;
    std::unique_ptr<LevelServer> server;
};

} // namespace

TEST_F(LevelServerTest, TheTokenIsMadeOnceKeptPrivateAndChecked) {
    const std::string token = server->Token();
    EXPECT_GE(token.size(), 32u);
    const auto perms = std::filesystem::status(server->TokenFile()).permissions();
    // The mask keeps only the bits of the group and of others, and none of them may be set.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    // The right token with one character more must fail, so matching its beginning is not enough.
    EXPECT_EQ(Post({{"_f", "level/loadAll"}}, token + "0").first, 403);
    EXPECT_EQ(Post({{"_f", "level/loadAll"}}, "x").first, 403);
    server.reset();
    Start();
    EXPECT_EQ(server->Token(), token) << "kept in the folder, not made anew";
    std::filesystem::remove_all(folder);
    // With the folder gone there is no token file to read, so a new token has to be made.
    Start();
    EXPECT_NE(server->Token(), token) << "a new folder makes a new token";
}

TEST_F(LevelServerTest, OversizedRequestsAndRecordsAreRefused) {
    // The data field alone is one byte over the limit, whatever the other fields add. This limit
    // answers with an HTTP status, while the ones below answer with a code in the reply.
    const std::string huge(LevelServer::kMaxRequestBytes + 1, 'a');
    EXPECT_EQ(Post({{"_f", "level/add"}, {"n", "Big"}, {"d", huge}, {"t", "1"}}).first, 413);
    // The JSON around the filler adds 21 characters, so a filler of kMaxRecordBytes makes a record
    // just over the limit. It is still valid JSON, which leaves its size as the only reason to
    // refuse it.
    const auto record = [](size_t bytes) {
        return R"({"Name":"Big","x":")" + std::string(bytes, 'b') + R"("})";
    };
    // A tile with many obstacles is far larger than a small form.
    EXPECT_EQ(
        Result(Post({{"_f", "level/add"}, {"n", "Big"}, {"d", record(100000)}, {"t", "1"}}).second),
        "success");
    EXPECT_EQ(Result(Post({{"_f", "level/add"},
                           {"n", "Big"},
                           {"d", record(LevelServerStore::kMaxRecordBytes)},
                           {"t", "1"}})
                         .second),
              "bad_input");
    EXPECT_EQ(
        Result(Post({{"_f", "level/add"}, {"n", "Bad"}, {"d", "not json"}, {"t", "1"}}).second),
        "bad_input");
    // The data is valid here, so it is the empty name that is refused.
    EXPECT_EQ(Result(Post({{"_f", "level/add"}, {"n", ""}, {"d", "{}"}, {"t", "1"}}).second),
              "bad_input");
    EXPECT_EQ(Result(Post({{"_f", "level/what"}}).second), "bad_input");
}

TEST_F(LevelServerTest, ANameIsDataAndNeverAPath) {
    // A climb out of the folder, an absolute path, both kinds of separator and a plain file name
    // must all be taken as ordinary names.
    for (const char* name : {"../../escaped", "/tmp/abs", "a/b\\c", "records.json"}) {
        const auto [status, reply] =
            Post({{"_f", "level/add"}, {"n", name}, {"d", R"({"Name":"x"})"}, {"t", "0"}});
        EXPECT_EQ(Result(reply), "success") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escaped"));
    // Four records were added, yet the folder may hold no more than three files at any depth, so
    // no record gets a file of its own.
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_LE(files, 3u) << "the records file, the token and the lock";
    const auto all = Post({{"_f", "level/loadAll"}}).second;
    // The name comes back as it was sent, neither cleaned nor shortened. Records added with "t" as
    // "0" are listed under "s", and those with "1" under "t".
    EXPECT_TRUE(all["fR"]["s"].contains("../../escaped"));
}

TEST_F(LevelServerTest, RecordsSurviveARestartAndRenamesAndDeletesApply) {
    EXPECT_EQ(
        Result(Post({{"_f", "level/add"}, {"n", "Two"}, {"d", R"({"Name":"Two"})"}, {"t", "0"}})
                   .second),
        "success");
    // "One" is taken by the seed. The refusal must leave "Two" as it was, since the next rename
    // starts from it.
    EXPECT_EQ(Result(Post({{"_f", "level/rename"}, {"o", "Two"}, {"n", "One"}, {"t", "0"}}).second),
              "name_in_use");
    EXPECT_EQ(
        Result(Post({{"_f", "level/rename"}, {"o", "Two"}, {"n", "Three"}, {"t", "0"}}).second),
        "success");
    EXPECT_EQ(Result(Post({{"_f", "level/delete"}, {"n", "Nobody"}, {"t", "1"}}).second),
              "not_found");
    EXPECT_EQ(Result(Post({{"_f", "level/delete"}, {"n", "Plain"}, {"t", "1"}}).second), "success");
    server.reset();
    Start();
    const auto all = Post({{"_f", "level/loadAll"}}).second["fR"];
    EXPECT_TRUE(all["s"].contains("Three"));
    EXPECT_FALSE(all["s"].contains("Two"));
    EXPECT_TRUE(all["s"].contains("One")) << "seeded once, from the shipped pair";
    EXPECT_FALSE(all["t"].contains("Plain")) << "a deleted seed stays deleted";
    // No temporary file may be left beside the records once the writes are done.
    EXPECT_FALSE(
        std::filesystem::exists(folder / (std::string(LevelServerStore::kFileName) + ".tmp")));
}
