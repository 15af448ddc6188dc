#pragma once
// A desktop editor opened on a data folder of its own, closed and its folder cleared after the
// test.
#include "editor/TWDataStore.h"
#include "editor/TWMain.h"
#include "tests/editor/EditorSession.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace editor_test {

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            std::filesystem::temp_directory_path() /
            ("curbstorm-" + std::string(test->test_suite_name()) + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::string error;
        ASSERT_TRUE(session.Open(folder, error)) << error;
        ASSERT_TRUE(session.Until([this] { return session.Main() != nullptr; }));
    }
    void TearDown() override {
        // Every upload answered, so that the level server is not cut off mid-write.
        if (session.Main()) {
            session.Until([] { return TWDataStore::RequestsInProgress() == 0; });
        }
        session.Close();
        // A folder left behind is no failure of the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    EditorSession session;
};

} // namespace editor_test
