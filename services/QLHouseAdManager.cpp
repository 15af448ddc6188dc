/*
 * Moves adverts from server or disk to the slots that show them. GetXMLFromServer loads the cache,
 * then starts DownloadFeed when the feed is due; FeedArrived checks the reply, stores it and
 * merges it into m_AdvertList. Update picks an advert from that list and starts DownloadImage,
 * which tries the disk before the network. The two downloading flags stop Update from starting a
 * picture while a feed or another picture is on its way, so each routine has to lower its flag on
 * every way out. Slots are built on demand from the list and dropped after each feed download.
 */
#include "services/QLHouseAdManager.h"

#include "core/QLUtility.h"
#include "engine/net/Http.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "services/QLHouseAdData.h"
#include "services/QLHouseAdFeed.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fmt/format.h>

namespace {

constexpr const char* kPrefix = "QLHouseAdManager: ";
constexpr const char* kFeedPath = "/a/ad/";
constexpr const char* kRequestSuffix = "/true";
// The process culture, en-GB.
constexpr const char* kTimeFormat = "%d/%m/%Y %H:%M:%S";

engine::DataFolder& Folder() {
    return engine::DataFolder::Main();
}

// Written in UTC and read back by ParseTime as UTC, so a change of time zone between runs does not
// shift the age of the feed. Fractions of a second are lost.
std::string FormatTime(engine::Clock::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, kTimeFormat, &parts);
    return text;
}

std::optional<engine::Clock::TimePoint> ParseTime(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), kTimeFormat, &parts);
    // strptime stops at the first character it does not need, so trailing text is refused here.
    if (!end || *end != '\0') {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(timegm(&parts));
}

} // namespace

QLHouseAdManager& QLHouseAdManager::Manager() {
    if (QLHouseAdManager* live = instance_.Get()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    QLHouseAdManager& manager = object.AddComponent<QLHouseAdManager>();
    instance_ = manager;
    return manager;
}

// Either part missing gives an empty address, which GetXMLFromServer takes as having no feed to
// download.
std::string QLHouseAdManager::FeedAddress() {
    const QLHouseAdData& settings = QLHouseAdData::Instance();
    if (settings.feedServer.empty() || settings.feedIdDesktop.empty()) {
        return {};
    }
    return settings.feedServer + kFeedPath + settings.feedIdDesktop;
}

// The update time follows the hash, so an advert with a new time looks for a new file and does not
// pick up its former picture.
std::string QLHouseAdManager::ImageFileName(const QLHouseAd& advert) {
    return fmt::format("{}{}.png", QLUtility::Md5Sum(advert.slotId), advert.updateTime);
}

bool QLHouseAdManager::IsWebAddress(const std::string& url) {
    std::string head = url.substr(0, std::min<size_t>(url.size(), 8));
    std::ranges::transform(head, head.begin(),
                           [](char c) { return static_cast<char>(std::tolower(c)); });
    const bool scheme = head.starts_with("http://") || head.starts_with("https://");
    const bool clean = std::ranges::none_of(url, [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0 ||
               std::iscntrl(static_cast<unsigned char>(c)) != 0;
    });
    return scheme && clean && url.size() > head.size();
}

// A feed is due when no time is stored, no feed text is in memory, the time cannot be read, or it
// is at least an hour old. With 10:00:00 stored, 10:59:59 is too early and 11:00:00 is due.
bool QLHouseAdManager::RequiresXmlUpdate() const {
    const std::string stored = engine::PreferenceStore::Main().GetString(kUpdateTimeKey, "");
    if (stored.empty() || m_XmlSrc.empty()) {
        return true;
    }
    const std::optional<engine::Clock::TimePoint> last = ParseTime(stored);
    return !last ||
           engine::Clock::Now() - *last >= std::chrono::minutes(MINUTES_BEFORE_XML_REFRESH);
}

// The cache is loaded first because RequiresXmlUpdate looks at m_XmlSrc. Forcing skips only the
// age test: an empty address or a download already running still starts nothing.
void QLHouseAdManager::GetXMLFromServer(bool force) {
    LoadCache();
    if (!force && !RequiresXmlUpdate()) {
        return;
    }
    const std::string address = FeedAddress();
    if (address.empty()) {
        engine::Log::Info("{}Xml download string was empty", kPrefix);
    } else if (!m_IsDownloadingNewXML) {
        StartRoutine(DownloadFeed(address));
    }
}

// When the file cannot be read, the text already in memory is used. Calling this again is cheap on
// pictures: merging the same text keeps the known adverts, and only those without a picture go to
// the disk.
void QLHouseAdManager::LoadCache() {
    if (std::optional<std::string> cached = Folder().ReadText(xmlCacheFilePath)) {
        m_XmlSrc = std::move(*cached);
    }
    if (m_XmlSrc.empty()) {
        engine::Log::Info("{}XML Cache Not Found.", kPrefix);
        return;
    }
    ParseAndMerge(m_XmlSrc);
    AdvertDataUpdated();
    for (const std::shared_ptr<QLHouseAd>& advert : m_AdvertList) {
        if (!advert->image) {
            LoadCachedImage(*advert);
        }
        // Raised for every listed advert, with or without a picture, so a listener has to check
        // the image itself.
        AdvertImageDownloaded(advert->slotId);
    }
}

void QLHouseAdManager::ParseAndMerge(const std::string& text) {
    if (auto parsed = QLHouseAdFeed::Parse(text)) {
        QLHouseAdFeed::Merge(m_AdvertList, *parsed);
    }
}

// The address is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine QLHouseAdManager::DownloadFeed(std::string address) {
    m_IsDownloadingNewXML = true;
    co_await engine::WaitForSeconds(kDownloadDelaySeconds);
    engine::Log::Info("HouseAdUrls.GetUrlForCurrentPlatform() = {}", address);
    engine::HttpOptions options;
    options.maxBodyBytes = kMaxFeedBytes;
    const engine::HttpHandle reply = engine::Http::Get(address + kRequestSuffix, options);
    co_await engine::WaitUntil([reply] { return reply->IsDone(); });
    FeedArrived(*reply, address);
    // Drops the built slots, so that they are built again from the merged list and start their
    // rotation anew. This happens after a failed download too.
    m_AdSlots.emplace();
    m_IsDownloadingNewXML = false;
}

// Only a reply that is a feed replaces the cache and makes the adverts ready; anything else
// leaves the previous feed as it was.
void QLHouseAdManager::FeedArrived(const engine::HttpRequest& reply, const std::string& address) {
    if (!reply.Succeeded()) {
        engine::Log::Error("Xml Download Error({}): {}", address,
                           reply.Error().empty() ? fmt::format("status {}", reply.StatusCode())
                                                 : reply.Error());
        return;
    }
    if (reply.Body().empty()) {
        engine::Log::Error("Advert XML source was empty! From link: {}{}", address, kRequestSuffix);
        return;
    }
    auto parsed = QLHouseAdFeed::Parse(reply.Body());
    if (!parsed) {
        engine::Log::Error("{}The reply from {}{} is not an advert feed; keeping the last one",
                           kPrefix, address, kRequestSuffix);
        return;
    }
    m_XmlSrc = reply.Body();
    // The time is stored only for an accepted feed, so after a failed download the next unforced
    // call still goes by the old time and can try again.
    engine::PreferenceStore::Main().SetString(kUpdateTimeKey, FormatTime(engine::Clock::Now()));
    engine::PreferenceStore::Main().Save();
    Folder().CreateFolder(cachePath);
    Folder().WriteText(xmlCacheFilePath, m_XmlSrc);
    AdvertDataUpdated();
    // This is what IsReady reports: it turns true on an accepted feed, not on a picture, and
    // adverts loaded from the cache alone leave it false.
    hasImageDownloaded = true;
    QLHouseAdFeed::Merge(m_AdvertList, *parsed);
}

// One picture at a time: the first active advert without one whose wait is over.
void QLHouseAdManager::Update() {
    if (m_IsDownloadingNewXML || m_IsDownloadingImage) {
        return;
    }
    const engine::Clock::TimePoint now = engine::Clock::Now();
    for (const std::shared_ptr<QLHouseAd>& advert : m_AdvertList) {
        if (advert->active && !advert->image && advert->nextImageAttempt <= now) {
            StartRoutine(DownloadImage(advert));
            return;
        }
    }
}

// False means the picture has to be fetched, whether the file is missing, unreadable or too small.
// Both sides must exceed the minimum of 20: 21 by 21 passes, 20 by 300 does not.
bool QLHouseAdManager::LoadCachedImage(QLHouseAd& advert) const {
    const std::string path = cachePath + ImageFileName(advert);
    if (!Folder().Exists(path)) {
        return false;
    }
    const std::optional<std::vector<uint8_t>> bytes = Folder().ReadBytes(path);
    std::shared_ptr<engine::Texture> texture = bytes ? engine::Texture::Decode(*bytes) : nullptr;
    if (!texture || texture->Width() <= kMinImageSide || texture->Height() <= kMinImageSide) {
        engine::Log::Warning("QLHouseAdManager.GetLocalImage() - Error loading image: {}", path);
        return false;
    }
    advert.image = std::move(texture);
    return true;
}

void QLHouseAdManager::ImageFailed(QLHouseAd& advert, const std::string& why) const {
    engine::Log::Warning("Image Download error: {}", why);
    // The wait uses the count before this failure: 0 gives 2 s, 1 gives 4 s, 8 gives 512 s, and 9
    // would give 1024 s but is cut to 600 s. Limiting the shift to 20 keeps the product from
    // overflowing however often the fetch fails.
    const auto wait = std::min<std::chrono::seconds>(
        kLongestRetry, kFirstRetry * (1LL << std::min(advert.imageFailures, 20)));
    ++advert.imageFailures;
    advert.nextImageAttempt = engine::Clock::Now() + wait;
}

// Holding the advert by shared pointer keeps it alive during the download, even when a merge
// replaces it in the list meanwhile.
engine::Routine QLHouseAdManager::DownloadImage(std::shared_ptr<QLHouseAd> advert) {
    m_IsDownloadingImage = true;
    if (LoadCachedImage(*advert)) {
        m_IsDownloadingImage = false;
        co_return;
    }
    if (!IsWebAddress(advert->imageURL)) {
        ImageFailed(*advert, "not an http or https address: " + advert->imageURL);
        m_IsDownloadingImage = false;
        co_return;
    }
    engine::HttpOptions options;
    options.maxBodyBytes = kMaxImageBytes;
    const engine::HttpHandle reply = engine::Http::Get(advert->imageURL, options);
    co_await engine::WaitUntil([reply] { return reply->IsDone(); });
    const std::vector<uint8_t> bytes(reply->Body().begin(), reply->Body().end());
    std::shared_ptr<engine::Texture> texture =
        reply->Succeeded() ? engine::Texture::Decode(bytes) : nullptr;
    // The lower bound matches LoadCachedImage, so a picture stored here is not refused for its
    // size when read back. The upper bound is inclusive: a side of 4096 passes.
    if (!texture || texture->Width() <= kMinImageSide || texture->Height() <= kMinImageSide ||
        texture->Width() > kMaxImageSide || texture->Height() > kMaxImageSide) {
        ImageFailed(*advert, reply->Succeeded() ? "not a usable picture" : reply->Error());
    } else {
        advert->image = std::move(texture);
        advert->imageFailures = 0;
        Folder().CreateFolder(cachePath);
        // The downloaded bytes are stored as they came, so a later start decodes the same data.
        Folder().WriteBytes(cachePath + ImageFileName(*advert), bytes);
        AdvertImageDownloaded(advert->slotId);
    }
    m_IsDownloadingImage = false;
}

// Needs m_AdSlots to hold a list. An advert belongs when its slot id contains the name, so "death"
// takes both "death1" and "my_death", and one advert can serve several slots. The returned
// reference is good only until the next slot is added, as the vector may then move its elements.
QLHouseAdSlot& QLHouseAdManager::BuildSlot(const std::string& name) {
    QLHouseAdSlot slot;
    slot.Name = name;
    for (const std::shared_ptr<QLHouseAd>& advert : m_AdvertList) {
        if (advert->slotId.find(name) == std::string::npos) {
            continue;
        }
        if (advert->defaultAd) {
            slot.DefaultAdvert = advert;
        } else {
            slot.m_AdList.push_back(advert);
        }
    }
    std::ranges::reverse(slot.m_AdList);
    return m_AdSlots->emplace_back(std::move(slot));
}

std::shared_ptr<QLHouseAd> QLHouseAdManager::GetAdFromSlot(const std::string& slot) {
    if (!m_AdSlots) {
        m_AdSlots.emplace();
        return nullptr;
    }
    for (QLHouseAdSlot& built : *m_AdSlots) {
        if (built.Name == slot) {
            return built.Next();
        }
    }
    // A slot that matches no advert is kept as well and gives none until the slots are dropped.
    // The advert returned may still lack its picture.
    return BuildSlot(slot).Next();
}

// Takes no part in the rotation: the first advert in the list whose slot id contains the text
// decides the result, and later matches are not tried when it has no picture.
std::shared_ptr<QLHouseAd> QLHouseAdManager::GetAdvertAtSlot(const std::string& slot,
                                                             bool allowNullImage) {
    for (const std::shared_ptr<QLHouseAd>& advert : m_AdvertList) {
        if (advert->slotId.find(slot) == std::string::npos) {
            continue;
        }
        if (advert->image || allowNullImage) {
            return advert;
        }
        engine::Log::Info("QLHouseAdManager: QLHouseAd slot found for id '{}' but no image has "
                          "downloaded yet.",
                          slot);
        return nullptr;
    }
    engine::Log::Info("QLHouseManager: Failed to find a matching QLHouseAd slot for Id '{}'.",
                      slot);
    return nullptr;
}
