// The house-advert feed as the server sends it: not a feed, or adverts, some of them skipped.
#include "services/QLHouseAdFeed.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    curbstorm::fuzz::QuietLog();
    std::vector<std::shared_ptr<QLHouseAd>> kept;
    // Twice, so that merging into what an earlier reply left is reached too.
    for (int reply = 0; reply < 2; ++reply) {
        if (const auto parsed = QLHouseAdFeed::Parse(curbstorm::fuzz::Text(data, size))) {
            QLHouseAdFeed::Merge(kept, *parsed);
        }
    }
    return 0;
}
