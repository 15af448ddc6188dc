// The settings file: any text ends in defaults and reported problems.
#include "services/ServiceSettings.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    curbstorm::fuzz::QuietLog();
    (void)ServiceSettings::LoadText(curbstorm::fuzz::Text(data, size));
    return 0;
}
