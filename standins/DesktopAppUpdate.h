#pragma once
// The app store's in-app update on a desktop: every check completes at once and offers nothing.
#include "run/AppUpdateClient.h"

class DesktopAppUpdate : public AppUpdateClient {
public:
    std::shared_ptr<Request> GetAppUpdateInfo() override;
    std::shared_ptr<Request> StartUpdate(const Info& info, bool flexible) override;
    std::shared_ptr<Request> CompleteUpdate() override;
};
