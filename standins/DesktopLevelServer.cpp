/*
 * Settles which level server the editor's data store talks to, and hands the store its address and
 * token. An address in the settings wins; without one a server is started and owned here until
 * Stop. The state is static, so the whole program shares one connection.
 */
#include "standins/DesktopLevelServer.h"

#include "editor/TWDataStore.h"
#include "engine/net/Http.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "services/QLLevelServerData.h"
#include "services/QLPHPRequest.h"
#include "standins/LevelServer.h"
#include "standins/LevelServerToken.h"

namespace {

constexpr const char* kShippedTiles = "JSON/LevelData/ServerData_tiles";
constexpr const char* kShippedSegments = "JSON/LevelData/ServerData_segments";

// Missing data is no more than a warning: the seed is then empty text, and the server is started
// all the same.
std::string Shipped(const char* path) {
    std::optional<std::string> text = engine::Resources::ReadText(path);
    if (!text) {
        engine::Log::Warning("DesktopLevelServer: the shipped level data \"{}\" is missing", path);
    }
    return text.value_or("");
}

} // namespace

std::unique_ptr<LevelServer> DesktopLevelServer::loopback_;

const LevelServer* DesktopLevelServer::Loopback() {
    return loopback_.get();
}

bool DesktopLevelServer::Connect(const engine::DataFolder& folder) {
    // Only success is remembered. After a failed loopback start connected_ stays false and the
    // next call tries again; after a success, later calls return true without looking at the
    // settings.
    if (!connected_) {
        connected_ = QLLevelServerData::Instance().serverAddress.empty()
                         ? StartLoopback(folder)
                         : ConnectToSettings(folder);
    }
    return connected_;
}

// The settings' token, else the one a level server of ours keeps in this data folder.
bool DesktopLevelServer::ConnectToSettings(const engine::DataFolder& folder) {
    const QLLevelServerData& settings = QLLevelServerData::Instance();
    std::string token = settings.accessToken;
    const auto kept = folder.Resolve(std::string(kFolderName) + "/" + LevelServer::kTokenFileName);
    // The settings' token wins, and the file is read only when that is empty. Checking that the
    // file exists keeps LoadOrCreate from making a new token, which the server at the settings'
    // address would not know.
    if (token.empty() && kept && std::filesystem::exists(*kept)) {
        std::string error;
        token = LevelServerToken::LoadOrCreate(*kept, error).value_or("");
    }
    // A missing token is logged but is no failure: the address is still set and the result is
    // true, so Connect can return false only for the loopback server.
    if (token.empty()) {
        engine::Log::Error("DesktopLevelServer: LevelServerSettings has no accessToken; the level "
                           "server will refuse every request");
    }
    TWDataStore::Instance().SetServer(settings.serverAddress, token);
    engine::Log::Info("DesktopLevelServer: the level server is {}",
                      QLPHPRequest::Printable(settings.serverAddress));
    return true;
}

bool DesktopLevelServer::StartLoopback(const engine::DataFolder& folder) {
    LevelServer::Options options;
    options.folder = folder.Root() / kFolderName;
    options.seedTiles = Shipped(kShippedTiles);
    options.seedSegments = Shipped(kShippedSegments);
    std::string error;
    loopback_ = LevelServer::Start(options, error);
    if (!loopback_) {
        engine::Log::Error("DesktopLevelServer: the level server could not start: {}", error);
        return false;
    }
    // The address and token are asked of the running server, so this has to follow a successful
    // Start.
    TWDataStore::Instance().SetServer(loopback_->Address(), loopback_->Token());
    engine::Log::Info("DesktopLevelServer: a level server listens on {}", loopback_->Address());
    return true;
}

void DesktopLevelServer::Stop() {
    if (loopback_) {
        engine::Http::Shutdown();
        loopback_.reset();
    }
    // Cleared for either kind of server, so that a later Connect chooses again. The data store is
    // not told, and keeps the address it was given.
    connected_ = false;
}
