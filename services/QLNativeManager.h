#pragma once
// Facade of the native store helpers; the first call makes the persistent object
// "QLNativeManager". Main thread.
//
//     QLNativeManager::OpenStoreToRate();   // "market://details?id=" + this game's package id
#include "services/QLNativeManagerInterface.h"

#include <string>

class QLNativeManager {
public:
    static constexpr const char* kObjectName = "QLNativeManager";

    static QLNativeManagerInterface& Instance();

    static void OpenStoreToRate() { Instance().OpenStoreToRate(); }
    static void OpenStoreToApp(const std::string& packageId) {
        Instance().OpenStoreToApp(packageId);
    }
    static bool CheckAppInstallation(const std::string& packageId) {
        return Instance().CheckAppInstallation(packageId);
    }

private:
    static inline engine::Ref<QLNativeManagerInterface> instance_;
};
