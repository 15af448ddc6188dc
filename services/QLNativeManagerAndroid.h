#pragma once
// The native helpers over the platform's native plug-in: store pages by package id. A package id
// is checked before it goes into a link, so that text from outside cannot change the link.
#include "services/QLNativeManagerInterface.h"

class QLNativeManagerAndroid : public QLNativeManagerInterface {
public:
    static constexpr const char* kStoreLinkPrefix = "market://details?id=";

    void Create() override;
    void OpenStoreToRate() override;
    void OpenStoreToApp(const std::string& packageId) override;
    bool CheckAppInstallation(const std::string& packageId) override;

    // Dot-separated names of letters, digits and '_', each starting with a letter.
    static bool IsValidPackageId(const std::string& packageId);

private:
    void OpenStorePage(const std::string& packageId);
    static void Verbose(const std::string& message);
};
