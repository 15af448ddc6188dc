// The house-advert feed against a real HTTP server on loopback: the download, the cache, the
// pictures and the slots, and the faults a feed or a server can bring.
#include "services/QLHouseAdFeed.h"
#include "services/QLHouseAdInterface.h"
#include "standins/EventJournal.h"
#include "tests/house-adverts/HouseAdFixture.h"

#include <span>

namespace house_test {
namespace {

constexpr const char* kCacheFile = "HouseAds/advertCache.xml";

// The slot "death" is asked for by the part before the underscore: it covers death_a, death_b and
// death_c but not pause_d, which is there to show that other slots stay out of the turn.
TEST_F(HouseAdTest, TheFeedIsDownloadedCachedAndItsSlotServesItsAdvertsLastFirstInTurn) {
    server.SetImage("a.png", Png(64, 32));
    server.SetImage("b.png", Png(64, 32));
    server.SetImage("c.png", Png(64, 32));
    const std::string feed = Feed({{.slot = "death_a", .image = server.Image("a.png")},
                                   {.slot = "death_b", .image = server.Image("b.png")},
                                   {.slot = "death_c", .image = server.Image("c.png")},
                                   {.slot = "pause_d", .image = server.Image("a.png")}});
    server.SetFeed(feed);
    EXPECT_EQ(Manager().GetAdFromSlot("death"), nullptr) << "no slot before the first download";
    ASSERT_TRUE(Download());
    EXPECT_TRUE(Manager().IsReady());
    EXPECT_EQ(server.Requests(FeedServer::kFeedPath), 1);
    EXPECT_EQ(Folder().ReadText(kCacheFile).value_or(""), feed);
    // Download waits only for the feed. The pictures are fetched afterwards, so each one needs its
    // own wait.
    ASSERT_TRUE(Until([&] {
        return Find("death_a")->image && Find("death_b")->image && Find("death_c")->image &&
               Find("pause_d")->image;
    }));
    // One serve more than the slot has adverts, so that the fourth shows the turn starting over at
    // death_c.
    constexpr int kServes = 4;
    std::vector<std::string> served;
    served.reserve(kServes);
    for (int i = 0; i < kServes; ++i) {
        served.push_back(Manager().GetAdFromSlot("death")->slotId);
    }
    EXPECT_EQ(served, (std::vector<std::string>{"death_c", "death_b", "death_a", "death_c"}));
    EXPECT_TRUE(Folder().Exists("HouseAds/" + QLHouseAdManager::ImageFileName(*Find("death_a"))));
}

TEST_F(HouseAdTest, ALaterLaunchServesTheCachedFeedAndPicturesAndRefetchesATinyPicture) {
    server.SetImage("a.png", Png(64, 32));
    server.SetImage("b.png", Png(64, 32));
    server.SetFeed(Feed({{.slot = "death_a", .image = server.Image("a.png")},
                         {.slot = "death_b", .image = server.Image("b.png")}}));
    ASSERT_TRUE(Download());
    ASSERT_TRUE(Until([&] { return Find("death_a")->image && Find("death_b")->image; }));
    // A picture of 20 x 64 in the cache is no picture: it is fetched again.
    const std::string tiny = Png(20, 64);
    // Overwrites the cached picture under the same name the manager gave it, so the next launch
    // finds a file that decodes but is only 20 wide.
    Folder().WriteBytes("HouseAds/" + QLHouseAdManager::ImageFileName(*Find("death_b")),
                        std::span(reinterpret_cast<const uint8_t*>(tiny.data()), tiny.size()));
    // Destruction takes effect at the end of a frame, hence the Frame call. What the next manager
    // knows can then come only from the data folder, as after a restart.
    engine::Destroy(Manager().object());
    Frame();
    // Unlike the true that Download passes, false does not force a download, so the age of the
    // cache decides.
    Manager().GetXMLFromServer(false);
    Advance(3);
    EXPECT_EQ(server.Requests(FeedServer::kFeedPath), 1) << "the cache is less than an hour old";
    ASSERT_EQ(Manager().m_AdvertList.size(), 2u);
    EXPECT_TRUE(Find("death_a")->image) << "from the cache";
    ASSERT_TRUE(Until([&] { return Find("death_b")->image != nullptr; }));
    // The counts run over both launches: a.png was fetched once, in the first, while b.png was
    // fetched once in each. The width of 64 below shows that the new picture replaced the tiny
    // one.
    EXPECT_EQ(server.Requests("/img/a.png"), 1);
    EXPECT_EQ(server.Requests("/img/b.png"), 2);
    EXPECT_EQ(Find("death_b")->image->Width(), 64);
}

// Even a forced download must come to nothing here, and the downloading flag must not stay set,
// since Download waits for it to clear. The five seconds leave time for a delayed start.
TEST_F(HouseAdTest, WithoutAFeedAddressNothingIsDownloaded) {
    UseServer("");
    Manager().GetXMLFromServer(true);
    Advance(5);
    EXPECT_EQ(server.Requests(FeedServer::kFeedPath), 0);
    EXPECT_FALSE(Manager().IsReady());
    EXPECT_FALSE(Manager().m_IsDownloadingNewXML);
}

TEST_F(HouseAdTest, ASlotIdFromTheFeedCannotSteerWhereItsPictureIsCached) {
    server.SetImage("a.png", Png(64, 32));
    server.SetFeed(Feed({{.slot = "../../settings", .image = server.Image("a.png")},
                         {.slot = "/tmp/evil", .image = server.Image("a.png")}}));
    // Taken before the download, so that any change to the settings file by a cached picture would
    // show in the comparison below.
    const std::string settings = Folder().ReadText("settings.json").value_or("");
    ASSERT_TRUE(Download());
    ASSERT_TRUE(Until([&] { return Find("../../settings")->image && Find("/tmp/evil")->image; }));
    EXPECT_EQ(Folder().ReadText("settings.json").value_or(""), settings);
    for (const std::string& name : Folder().List("HouseAds")) {
        // Apart from the feed's cache, every name in the folder is 37 characters long, whatever
        // the length of the slot id, so the id is not copied into the name.
        EXPECT_TRUE(name == "advertCache.xml" || name.size() == 32 + 1 + 4) << name;
        EXPECT_EQ(name.find(".."), std::string::npos) << name;
    }
    for (const char* slot : {"../../settings", "/tmp/evil"}) {
        const std::string file = QLHouseAdManager::ImageFileName(*Find(slot));
        EXPECT_EQ(file.find('/'), std::string::npos) << file;
    }
}

TEST_F(HouseAdTest, PicturesComeOnlyOverHttpOrHttpsAndNotPastTheirBound) {
    server.SetImage("good.png", Png(64, 32));
    server.SetImage("huge.png", std::string(QLHouseAdManager::kMaxImageBytes + 1, 'x'));
    server.SetFeed(Feed({{.slot = "file", .image = "file:///etc/hostname"},
                         {.slot = "ftp", .image = "ftp://127.0.0.1/good.png"},
                         {.slot = "huge", .image = server.Image("huge.png")},
                         {.slot = "tiny", .image = server.Image("tiny.png")},
                         {.slot = "good", .image = server.Image("good.png")}}));
    server.SetImage("tiny.png", Png(20, 64));
    ASSERT_TRUE(Download());
    // The good picture stands last in the feed, so its arrival also shows that the refused ones
    // before it do not block the queue.
    ASSERT_TRUE(Until([&] { return Find("good")->image != nullptr; }));
    // These two are refused only after the server has replied, which takes real time, so their
    // failures have to be waited for.
    ASSERT_TRUE(
        Until([&] { return Find("huge")->imageFailures > 0 && Find("tiny")->imageFailures > 0; }));
    for (const char* refused : {"file", "ftp", "huge", "tiny"}) {
        EXPECT_EQ(Find(refused)->image, nullptr) << refused;
        EXPECT_GT(Find(refused)->imageFailures, 0) << refused;
    }
}

// Until runs frames of zero seconds, so game time moves only in the Advance calls. The retry waits
// double: 1.5 s is short of the first wait of 2 and 2.5 s is past it; then 3 s is short of 4 and
// 4.5 s is past it; 8.5 s covers the third.
TEST_F(HouseAdTest, AFailedPictureIsTriedAgainAfterLongerWaitsAndDoesNotHoldUpTheOthers) {
    server.SetImage("broken.png", "", 500);
    server.SetImage("fine.png", Png(64, 32));
    server.SetFeed(Feed({{.slot = "first", .image = server.Image("broken.png")},
                         {.slot = "second", .image = server.Image("fine.png")}}));
    ASSERT_TRUE(Download());
    ASSERT_TRUE(Until([&] { return Find("second")->image != nullptr; })) << "not held up";
    EXPECT_EQ(server.Requests("/img/broken.png"), 1);
    Advance(1.5f);
    EXPECT_EQ(server.Requests("/img/broken.png"), 1) << "the first wait is two seconds";
    Advance(1);
    EXPECT_TRUE(Until([&] { return server.Requests("/img/broken.png") == 2; }));
    Advance(3);
    EXPECT_EQ(server.Requests("/img/broken.png"), 2) << "the second wait is four seconds";
    Advance(1.5f);
    EXPECT_TRUE(Until([&] { return server.Requests("/img/broken.png") == 3; }));
    // The server counts a request and picks its reply under one lock, so the third request has
    // already been given its 500 and the new picture can only reach the fourth.
    server.SetImage("broken.png", Png(64, 32));
    Advance(8.5f);
    EXPECT_TRUE(Until([&] { return Find("first")->image != nullptr; })) << "mended, it arrives";
}

// The four replies fail in different ways: markup with another root element, JSON, a feed cut off
// inside a tag, and text without markup.
TEST_F(HouseAdTest, AReplyThatIsNotAFeedNeitherReplacesTheCacheNorCountsAsReady) {
    const std::string cached = Feed({{.slot = "death", .image = server.Image("a.png")}});
    // The cache is put in place before the manager is first used, so the advert checked below can
    // only come from this file.
    Folder().CreateFolder("HouseAds");
    Folder().WriteText(kCacheFile, cached);
    for (const char* reply : {"<html><body>Service Unavailable</body></html>", "{\"ads\": []}",
                              "<ads><ad slotid=\"x\"", "plain text"}) {
        server.SetFeed(reply);
        // True means only that the download has ended, not that its reply was accepted; IsReady
        // tells the two apart.
        ASSERT_TRUE(Download()) << reply;
        EXPECT_FALSE(Manager().IsReady()) << reply;
        EXPECT_EQ(Folder().ReadText(kCacheFile).value_or(""), cached) << reply;
        ASSERT_EQ(Manager().m_AdvertList.size(), 1u) << reply;
        EXPECT_EQ(Manager().m_AdvertList[0]->slotId, "death");
    }
}

TEST_F(HouseAdTest, ARefreshIsDueAnHourAfterTheLastDownload) {
    server.SetFeed(Feed({{.slot = "death", .image = ""}}));
    EXPECT_TRUE(Manager().RequiresXmlUpdate()) << "never downloaded";
    ASSERT_TRUE(Download());
    // The wall clock moves with the frames, so this runs 35,400 frames of 0.1 s. The extra frame
    // in the next step carries the time past the full hour despite rounding in the sum.
    Advance(59 * 60);
    EXPECT_FALSE(Manager().RequiresXmlUpdate()) << "59 minutes";
    Advance(60 + kFrame);
    EXPECT_TRUE(Manager().RequiresXmlUpdate()) << "60 minutes";
}

// An unescaped & would start another query parameter and a # would cut the link off, so the id
// must stay one value: & becomes %26, = becomes %3D and # becomes %23.
TEST_F(HouseAdTest, ThePackageIdIsEscapedInTheStoreLinkThatAPressOpens) {
    struct Case {
        const char* id;
        const char* link;
    };
    for (const Case& c :
         {Case{"com.example.game", "market://details?id=com.example.game"},
          Case{"com.x&referrer=evil#top", "market://details?id=com.x%26referrer%3Devil%23top"},
          Case{"a b/c?d", "market://details?id=a%20b%2Fc%3Fd"}}) {
        EXPECT_EQ(QLHouseAdInterface::StoreLink(c.id), c.link);
    }
    QLHouseAd advert;
    advert.adURL = "com.x&referrer=evil";
    // The press is checked through the journal, which covers the whole way from adURL to the
    // opener and not just StoreLink.
    advert.AdvertPressed();
    DesktopServices::Stop();
    const std::string journal = Folder().ReadText(EventJournal::kFileName).value_or("");
    EXPECT_NE(journal.find("\"url\":\"market://details?id=com.x%26referrer%3Devil\""),
              std::string::npos)
        << journal;
}

struct Parsed {
    const char* name;
    const char* attributes;
    bool kept;
};

// Each rejected case breaks one number: 12x has a valid start but a rest, 99999999999 is beyond a
// 32-bit integer, nan parses as a float but is not finite, and 1e999 is too large even for a
// double. A missing attribute counts as unreadable, not as zero.
TEST(HouseAdFeed, AnAdvertWithNumbersThatCannotBeReadIsLeftOut) {
    for (const Parsed& p : {Parsed{"good", R"(updatetime="3" x="1.5" y="-2")", true},
                            Parsed{"word", R"(updatetime="abc" x="0" y="0")", false},
                            Parsed{"empty", R"(updatetime="" x="0" y="0")", false},
                            Parsed{"trailing", R"(updatetime="12x" x="0" y="0")", false},
                            Parsed{"missing", R"(x="0" y="0")", false},
                            Parsed{"huge", R"(updatetime="99999999999" x="0" y="0")", false},
                            Parsed{"nan", R"(updatetime="1" x="nan" y="0")", false},
                            Parsed{"overflow", R"(updatetime="1" x="0" y="1e999")", false}}) {
        const std::string feed = fmt::format(
            R"(<ads><ad slotid="s" adurl="p" imgurl="http://h/i.png" {}/></ads>)", p.attributes);
        const auto adverts = QLHouseAdFeed::Parse(feed);
        // A bad advert costs only itself: the result still holds a list, here an empty one, unlike
        // text that is no feed at all.
        ASSERT_TRUE(adverts) << p.name << ": still a feed";
        EXPECT_EQ(adverts->size(), p.kept ? 1u : 0u) << p.name;
    }
}

// The update time alone decides. With times 1 and 2 the second advert takes the first one's place;
// with 1 and 1 the first stays, although adurl differs. Either way the slot keeps one entry.
TEST(HouseAdFeed, TwoAdvertsOfOneSlotKeepTheLaterOnlyWhenItsUpdateTimeDiffers) {
    const auto read = [](const char* second) {
        std::vector<std::shared_ptr<QLHouseAd>> list;
        const auto parsed = QLHouseAdFeed::Parse(fmt::format(
            R"(<ads><ad slotid="s" adurl="first" updatetime="1" x="0" y="0"/>{}</ads>)", second));
        QLHouseAdFeed::Merge(list, *parsed);
        return list;
    };
    const auto differs = read(R"(<ad slotid="s" adurl="second" updatetime="2" x="0" y="0"/>)");
    ASSERT_EQ(differs.size(), 1u);
    EXPECT_EQ(differs[0]->adURL, "second");
    const auto same = read(R"(<ad slotid="s" adurl="second" updatetime="1" x="0" y="0"/>)");
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0]->adURL, "first");
}

} // namespace
} // namespace house_test
