#pragma once
// The house-advert feed: downloads the feed, keeps it and one picture per advert in the data
// folder's "HouseAds/", fetches the pictures one at a time, and serves adverts to named slots in
// rotation. With no feed address set nothing is downloaded. Main thread; the first use makes the
// persistent object "QLHouseAdManager".
//
//     QLHouseAdManager::Manager().GetXMLFromServer(true);   // at start
//     if (QLHouseAdManager::Manager().IsReady()) { auto ad = Manager().GetAdFromSlot("death"); }
#include "engine/net/HttpRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/UiEvent.h"
#include "services/QLHouseAd.h"
#include "services/QLHouseAdSlot.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLHouseAdManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "QLHouseAdManager";
    static constexpr const char* kCacheFolder = "HouseAds/";
    static constexpr const char* kCacheFile = "advertCache.xml";
    static constexpr const char* kUpdateTimeKey = "TimeOfLastAdvertUpdate";
    static constexpr int MINUTES_BEFORE_XML_REFRESH = 60;
    static constexpr float kDownloadDelaySeconds = 2;
    static constexpr int kMinImageSide = 20;
    static constexpr int kMaxImageSide = 4096;
    static constexpr size_t kMaxImageBytes = 4u << 20;
    static constexpr size_t kMaxFeedBytes = 1u << 20;
    // A failed picture waits this long before its next try, twice as long after each failure,
    // up to the longest wait.
    static constexpr std::chrono::seconds kFirstRetry{2};
    static constexpr std::chrono::seconds kLongestRetry{600};

    static QLHouseAdManager& Manager();

    std::vector<std::shared_ptr<QLHouseAd>> m_AdvertList;
    std::string m_XmlSrc;
    bool m_IsDownloadingNewXML = false;
    bool m_IsDownloadingImage = false;
    bool hasImageDownloaded = false;
    std::optional<std::vector<QLHouseAdSlot>> m_AdSlots;
    // Within the app's data folder, which the folder's own paths are relative to.
    std::string cachePath = kCacheFolder;
    std::string xmlCacheFilePath = std::string(kCacheFolder) + kCacheFile;
    // Kept for a current-advert view that nothing shows yet.
    std::shared_ptr<QLHouseAd> m_CurrentAdvert, m_CurrentFullscreenAdvert;
    engine::UiEvent<> advertDataUpdated;
    engine::UiEvent<std::string> advertImageDownloaded;

    void GetXMLFromServer(bool force);
    std::shared_ptr<QLHouseAd> GetAdFromSlot(const std::string& slot);
    std::shared_ptr<QLHouseAd> GetAdvertAtSlot(const std::string& slot,
                                               bool allowNullImage = false);
    bool IsReady() const { return hasImageDownloaded; }
    bool RequiresXmlUpdate() const;
    // The platform's feed address; empty when there is none.
    static std::string FeedAddress();
    // The cached picture's name: the slot id is hashed, so that no feed can steer the path.
    static std::string ImageFileName(const QLHouseAd& advert);
    static bool IsWebAddress(const std::string& url);

    virtual void AdvertDataUpdated() { advertDataUpdated.Invoke(); }
    virtual void AdvertImageDownloaded(const std::string& slotId) {
        advertImageDownloaded.Invoke(slotId);
    }

protected:
    void Update() override;

private:
    void LoadCache();
    void ParseAndMerge(const std::string& text);
    engine::Routine DownloadFeed(std::string address);
    engine::Routine DownloadImage(std::shared_ptr<QLHouseAd> advert);
    void FeedArrived(const engine::HttpRequest& reply, const std::string& address);
    bool LoadCachedImage(QLHouseAd& advert) const;
    void ImageFailed(QLHouseAd& advert, const std::string& why) const;
    QLHouseAdSlot& BuildSlot(const std::string& name);

    static inline engine::Ref<QLHouseAdManager> instance_;
};
