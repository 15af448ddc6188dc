#pragma once
// Where the track editor's level store sends its requests on a desktop. The settings' level server
// when LevelServerSettings gives an address; with none, a level server of our own on loopback,
// started in the data folder's "levelserver" folder (filled at first from the shipped level pair)
// and kept for the launch. The editor calls Connect once when it opens; the program calls Stop
// before it ends.
//
//     if (!DesktopLevelServer::Connect(engine::DataFolder::Main())) { ... offer "Download" again }
#include "engine/storage/DataFolder.h"

#include <memory>

class LevelServer;

class DesktopLevelServer {
public:
    static constexpr const char* kFolderName = "levelserver";

    // Points TWDataStore::Instance() at the server; false, with an error logged, when the loopback
    // server cannot start. Later calls keep what the first found.
    static bool Connect(const engine::DataFolder& folder);
    // HTTP first, so that no open connection holds the server's stop up.
    static void Stop();
    // The loopback server, or none.
    static const LevelServer* Loopback();

private:
    static bool ConnectToSettings(const engine::DataFolder& folder);
    static bool StartLoopback(const engine::DataFolder& folder);

    static std::unique_ptr<LevelServer> loopback_;
    static inline bool connected_ = false;
};
