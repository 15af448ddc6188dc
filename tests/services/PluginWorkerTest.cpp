// The course check rides forked copies of the game. A copy made while a worker thread held its
// queue's lock would wait for that lock for ever at its first analytics event.
#include "standins/PluginWorker.h"

#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kForks = 300;
// Long enough for a copy that is not stuck; the alarm only ends a stuck one.
constexpr unsigned kStuckSeconds = 10;

// Posts itself again, so that the worker thread takes and drops its lock all the time.
void Churn(PluginWorker& worker, std::atomic<bool>& running) {
    if (running) {
        worker.Post([&worker, &running] { Churn(worker, running); });
    }
}

} // namespace

TEST(PluginWorker, AForkedCopyCanPostWhateverTheWorkerWasDoing) {
    // Before the worker, so that it outlives the worker's last job.
    std::atomic<bool> running = true;
    PluginWorker worker("churn");
    Churn(worker, running);
    int stuck = 0;
    for (int i = 0; i < kForks; ++i) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(kStuckSeconds);
            worker.Post([] {});
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        stuck += WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    }
    running = false;
    EXPECT_EQ(stuck, 0) << "copies stuck on a lock held at the fork";
}
