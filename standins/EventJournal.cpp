/*
 * Appends lines to a file that is opened on the first Append and kept open between calls. Append
 * holds the mutex throughout, and the private helpers rely on that lock. A failure closes the
 * file, so the next Append opens it afresh and measures it again.
 */
#include "standins/EventJournal.h"

#include "engine/scene/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kPrefix = "EventJournal:: ";
constexpr mode_t kFileMode = 0644;

} // namespace

// A path that does not resolve becomes empty, which EnsureOpen reports at the first Append.
EventJournal::EventJournal(const engine::DataFolder& folder, size_t maxBytes)
    : file_(folder.Resolve(kFileName).value_or(""))
    , previous_(folder.Resolve(kPreviousName).value_or(""))
    , folder_(folder)
    , maxBytes_(maxBytes) {}

EventJournal::~EventJournal() {
    Close();
}

bool EventJournal::Append(std::string_view line) {
    std::lock_guard lock(mutex_);
    const size_t bytes = line.size() + 1;
    if (bytes > maxBytes_) {
        engine::Log::Error("{}A line of {} bytes is over the journal's bound of {}; dropped",
                           kPrefix, bytes, maxBytes_);
        return false;
    }
    // Opening comes first because it sets size_ from what an earlier run left. With a bound of 100
    // and 90 bytes held, a 9-byte line plus newline fits exactly; a 10-byte line rotates.
    if (!EnsureOpen() || (size_ + bytes > maxBytes_ && !Rotate())) {
        return false;
    }
    std::string text(line);
    text += '\n';
    return WriteAll(text);
}

// Opens for appending; a last line cut short by a crash is ended so the next one stands alone.
bool EventJournal::EnsureOpen() {
    if (fd_ >= 0) {
        return true;
    }
    if (file_.empty() || !folder_.CreateFolder(kFolder)) {
        return Fail("the journal's folder is not available");
    }
    fd_ = ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, kFileMode);
    struct stat info{};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        return Fail("cannot open the journal");
    }
    size_ = static_cast<size_t>(info.st_size);
    char last = '\n';
    if (size_ > 0 && ::pread(fd_, &last, 1, info.st_size - 1) == 1 && last != '\n') {
        return WriteAll("\n");
    }
    return true;
}

bool EventJournal::Rotate() {
    // Without this, EnsureOpen would see an open descriptor and go on writing to the moved file.
    Close();
    if (::rename(file_.c_str(), previous_.c_str()) != 0) {
        return Fail("cannot move the full journal aside");
    }
    return EnsureOpen();
}

bool EventJournal::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Fail("cannot write to the journal");
        }
        // write may take only part of the bytes, so size_ counts what was really written and the
        // loop sends the rest.
        size_ += static_cast<size_t>(written);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void EventJournal::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool EventJournal::Fail(std::string_view what) {
    engine::Log::Error("{}{} ({}): {}", kPrefix, what, file_.string(), std::strerror(errno));
    Close();
    return false;
}
