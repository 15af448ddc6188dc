#pragma once
// The app store's in-app update service as the run controller sees it: a request for the update
// information that completes with an answer or an error code, and a flexible update with its
// download and completion. A desktop has a stand-in that never offers an update.
#include <cstdint>
#include <memory>
#include <string>

class AppUpdateClient {
public:
    struct Info {
        bool updateAvailable = false;
        int32_t availableVersionCode = 0;
        int32_t updatePriority = 0;
        std::string text;
    };

    // One request to the service; its fields are final once `done` is set.
    struct Request {
        bool done = false;
        bool succeeded = false;
        std::string errorCode = "NoError";
        Info info;
    };

    virtual ~AppUpdateClient() = default;
    // Null when the service gave no request at all.
    virtual std::shared_ptr<Request> GetAppUpdateInfo() = 0;
    virtual std::shared_ptr<Request> StartUpdate(const Info& info, bool flexible) = 0;
    virtual std::shared_ptr<Request> CompleteUpdate() = 0;

    // The client of this platform.
    static std::unique_ptr<AppUpdateClient> Create();
};
