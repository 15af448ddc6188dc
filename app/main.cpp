#include "app/AppSettings.h"
#include "app/Program.h"
#include "app/Version.h"

#include <fmt/format.h>
#include <malloc.h>

namespace {

constexpr int kUsageError = 2;
// Returning freed memory to the system at every frame makes the software renderer several times
// slower; keep it for reuse instead.
constexpr int kTrimThreshold = 1 << 30;

} // namespace

int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    const auto parsed = curbstorm::AppSettings::Parse({argv, static_cast<size_t>(argc)});
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        curbstorm::Program::ReportError(*error);
        return kUsageError;
    }
    const auto& settings = std::get<curbstorm::AppSettings>(parsed);
    if (settings.help) {
        fmt::print("{}", curbstorm::AppSettings::Usage());
        return 0;
    }
    if (settings.version) {
        fmt::print("{} {}\n", curbstorm::kProgramName, curbstorm::Version());
        return 0;
    }
    return curbstorm::Program::Run(settings);
}
