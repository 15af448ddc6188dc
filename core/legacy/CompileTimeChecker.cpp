/*
 * Compares the current local time, formatted to the second, with a known time text and rewrites
 * the generated header when they differ. Check returns true only after a successful write; equal
 * times and a failed write both give false, the latter with an error logged. A rewritten header
 * takes effect when the code including it is next built.
 */
#include "core/legacy/CompileTimeChecker.h"

#include "core/legacy/CurrentCompileTime.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileSystem.h"

#include <ctime>
#include <fmt/format.h>

namespace {

constexpr int kFirstYear = 1900;

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

std::string CompileTimeChecker::CurrentTimeText() {
    const std::tm t = LocalNow();
    // The tm structure counts months from 0 and years from 1900, so month 0 of year 100 prints as
    // 01 and 2000.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.tm_mon + 1, t.tm_mday,
                       t.tm_year + kFirstYear, t.tm_hour, t.tm_min, t.tm_sec);
}

std::string CompileTimeChecker::SourceFor(std::string_view time) {
    // Doubled braces are fmt's escape for single ones in the written source.
    return fmt::format("#pragma once\n"
                       "// Rewritten by CompileTimeChecker when it is pointed at this file.\n"
                       "class CurrentCompileTime {{\n"
                       "public:\n"
                       "    static constexpr const char* Time = \"{}\";\n"
                       "}};\n",
                       time);
}

bool CompileTimeChecker::Check(const std::filesystem::path& generatedFile) {
    return Check(generatedFile, CurrentCompileTime::Time);
}

bool CompileTimeChecker::Check(const std::filesystem::path& generatedFile,
                               std::string_view knownTime) {
    // Read once, so that the time compared and the time written are the same even if the second
    // changes in between.
    const std::string now = CurrentTimeText();
    if (now == knownTime) {
        return false;
    }
    if (!engine::AtomicFile::Write(engine::FileSystem::Real(), generatedFile, SourceFor(now))) {
        engine::Log::Error("CompileTimeChecker threw:\n{}",
                           fmt::format("could not write {}", generatedFile.string()));
        return false;
    }
    return true;
}
