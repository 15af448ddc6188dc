/*
 * Supplies the desktop's update client, whose requests are already done when handed back, so a
 * caller that polls one never waits. A check succeeds with a text saying there is no update;
 * starting or completing one fails.
 */
#include "standins/DesktopAppUpdate.h"

namespace {

// Each call makes a new request, so the errorCode that StartUpdate sets does not show up in other
// answers.
std::shared_ptr<AppUpdateClient::Request> Finished(bool succeeded) {
    auto request = std::make_shared<AppUpdateClient::Request>();
    request->done = true;
    request->succeeded = succeeded;
    request->info.text = "No update is offered on this desktop";
    return request;
}

} // namespace

std::unique_ptr<AppUpdateClient> AppUpdateClient::Create() {
    return std::make_unique<DesktopAppUpdate>();
}

std::shared_ptr<AppUpdateClient::Request> DesktopAppUpdate::GetAppUpdateInfo() {
    return Finished(true);
}

std::shared_ptr<AppUpdateClient::Request> DesktopAppUpdate::StartUpdate(const Info& /*info*/,
                                                                        bool /*flexible*/) {
    auto request = Finished(false);
    request->errorCode = "ErrorUpdateUnavailable";
    return request;
}

std::shared_ptr<AppUpdateClient::Request> DesktopAppUpdate::CompleteUpdate() {
    return Finished(false);
}
