/*
 * Interrupts saves in three ways, by a failed file call, by killing the process and by a file size
 * limit, and checks that the files hold one whole save. Each save writes a number and a long text
 * derived from it, so a mix of two saves shows up as a mismatch. The last two tests fork a child
 * to do the saving, and the parent judges the files once the child is gone.
 */
#include "StorageFixture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/PreferenceValues.h"

#include <csignal>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using storage_test::FailingFileSystem;
using storage_test::TempFolder;

namespace {

constexpr size_t kPayloadBytes = 64 * 1024;

// A value long enough that a write takes a while, and that tells which save made it.
std::string Payload(int n) {
    std::string text = fmt::format("save {} ", n);
    // Pads with a letter chosen by the number: 27 gives "save 27 " followed by b, as 27 % 26 is 1.
    // Saves 1 and 27 share that letter but differ in the prefix.
    text.resize(kPayloadBytes, static_cast<char>('a' + n % 26));
    return text;
}

void Write(PreferenceStore& store, int n) {
    store.SetInt("n", n);
    store.SetString("payload", Payload(n));
}

// The save number that a file holds whole, or -1 when it is damaged or mixed.
int SavedNumber(const std::filesystem::path& file) {
    std::string why;
    const auto text = AtomicFile::Read(file);
    const auto values = text ? PreferenceValues::Decode(*text, why) : std::nullopt;
    // Decode rejects damaged text, and the payload comparison below catches a number paired with
    // the text of another save.
    if (!values || !values->contains("n")) {
        return -1;
    }
    const int n = std::get<int>(values->at("n"));
    return std::get<std::string>(values->at("payload")) == Payload(n) ? n : -1;
}

int RoundsFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    // atoi gives 0 for text that is no number, so an unset, malformed, zero or negative setting
    // ends in the fallback.
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : fallback;
}

std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& folder,
                                           FileSystem& fs = FileSystem::Real()) {
    std::string error;
    auto store = PreferenceStore::Open(folder, error, fs);
    EXPECT_TRUE(store) << error;
    return store;
}

} // namespace

// Fails call 0, then call 1 and so on, one per round, until a round finishes without reaching the
// chosen call. The number of calls in a save therefore need not be known here.
TEST(SaveFailure, EachFailedCallKeepsTheOldStateAndLosesNothing) {
    TempFolder folder;
    const auto file = folder.path() / PreferenceStore::kFileName;
    const auto backup = folder.path() / PreferenceStore::kBackupName;
    {
        auto store = OpenStore(folder.path());
        Write(*store, 0);
        ASSERT_TRUE(store->Save());
    }
    int old = 0;
    int failAt = 0;
    for (;; ++failAt) {
        SCOPED_TRACE(fmt::format("call {} fails", failAt));
        // A new object restarts the count at 0 each round, and calls made while opening the store
        // count too.
        FailingFileSystem fs;
        fs.failAt = failAt;
        auto store = OpenStore(folder.path(), fs);
        const int next = failAt + 1;
        Write(*store, next);
        const bool saved = store->Save();
        // With 12 calls, numbered 0 to 11, a failAt of 12 is never reached: 12 <= 12 ends the
        // loop, and this save must have succeeded.
        if (fs.calls <= failAt) {
            EXPECT_TRUE(saved);
            break;
        }
        const int onDisk = SavedNumber(file);
        // Both numbers are right, because the failing call may come before or after the new file
        // takes its place.
        EXPECT_TRUE(onDisk == old || onDisk == next) << onDisk;
        EXPECT_TRUE(SavedNumber(backup) == old || SavedNumber(backup) == next);
        EXPECT_EQ(saved, !store->HasUnsavedChanges());
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryFor(file)));
        // The changes are still there for the next try.
        ASSERT_TRUE(store->Save());
        // The count has already passed failAt, so the second try runs without an injected failure.
        EXPECT_EQ(SavedNumber(file), next);
        old = next;
    }
    // Open, write, sync, close, rename and folder sync, for the file and its backup.
    EXPECT_GE(failAt, 12);
}

TEST(SaveFailure, KilledMidSaveLeavesTheOldStateOrTheNew) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path());
        Write(*store, 0);
        ASSERT_TRUE(store->Save());
    }
    const auto backup = folder.path() / PreferenceStore::kBackupName;
    int previous = 0;
    // The fixed seed repeats the same delays in each run, though where the kill lands still
    // depends on scheduling.
    std::mt19937 random(7);
    // scripts/endurance sets many more rounds.
    const int kRounds = RoundsFromEnvironment("CURBSTORM_KILL_ROUNDS", 25);
    constexpr int kMaxDelayMicros = 30000;
    for (int round = 0; round < kRounds; ++round) {
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            std::string error;
            auto store = PreferenceStore::Open(folder.path(), error);
            // Continues from the number on disk and saves until killed. The number goes into the
            // pipe only after Save returned true, so whatever the parent reads was reported as
            // saved.
            for (int n = store ? store->GetInt("n") + 1 : 0; store; ++n) {
                Write(*store, n);
                if (store->Save() && write(acks[1], &n, sizeof n) != sizeof n) {
                    break;
                }
            }
            // _exit skips destructors and exit handlers, so the child does not run the parent's
            // cleanup, such as that of the temporary folder.
            _exit(1);
        }
        // The parent must close its own write end, or the read loop below would never see the end
        // of the pipe.
        close(acks[1]);
        // Waits between 1000 and 30999 microseconds, so that kills land at different points of the
        // child's work.
        usleep(1000 + random() % kMaxDelayMicros);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int acked = -1;
        for (int n = 0; read(acks[0], &n, sizeof n) == sizeof n;) {
            acked = n;
        }
        close(acks[0]);

        auto store = OpenStore(folder.path());
        const int n = store->GetInt("n");
        EXPECT_EQ(store->GetString("payload"), Payload(n));
        // The kill can fall between a finished save and its message. If 5 was the last number
        // received, the disk may hold 5 or 6; if none came, the number from the previous round
        // takes its place.
        const int base = acked >= 0 ? acked : previous;
        EXPECT_TRUE(n == base || n == base + 1) << n << " after " << base;
        // Values restored from the backup count as unsaved, so a store without changes shows that
        // the main file itself was whole.
        EXPECT_FALSE(store->HasUnsavedChanges()) << "the file was damaged";
        EXPECT_GE(SavedNumber(backup), 0);
        previous = n;
    }
}

// A real full disk, as the kernel reports it: a child whose files may not grow past a few bytes
// saves, fails, and leaves what was saved before whole.
TEST(SaveFailure, AFullDiskKeepsWhatWasSaved) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path());
        Write(*store, 1);
        ASSERT_TRUE(store->Save());
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr rlim_t kRoomLeft = 512;
        // By default this signal ends the process at the limit; when it is ignored, the write
        // returns an error that Save can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kRoomLeft, kRoomLeft};
        // The limit applies to the child alone, and its 512 bytes are far below the 65536 of the
        // payload.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        auto store = PreferenceStore::Open(folder.path(), error);
        if (!store) {
            _exit(3);
        }
        Write(*store, 2);
        const bool saved = store->Save();
        // The failure is reported, and the change waits for the next try.
        _exit(!saved && store->HasUnsavedChanges() ? 0 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code means something only after a normal exit: 0 is the expected failure, 3 a store
    // that did not open, 4 a wrong result from the save.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(SavedNumber(folder.path() / PreferenceStore::kFileName), 1);
    EXPECT_EQ(SavedNumber(folder.path() / PreferenceStore::kBackupName), 1);
    auto store = OpenStore(folder.path());
    EXPECT_EQ(store->GetInt("n"), 1);
    EXPECT_FALSE(std::filesystem::exists(
        AtomicFile::TemporaryFor(folder.path() / PreferenceStore::kFileName)));
}
