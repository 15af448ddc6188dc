#pragma once
// The native store helpers' service object, on the persistent object "QLNativeManager".
#include "engine/scene/Component.h"

#include <string>

class QLNativeManagerInterface : public engine::Component {
public:
    virtual void Create() {}
    virtual void OpenStoreToRate() {}
    virtual void OpenStoreToApp(const std::string& /*packageId*/) {}
    virtual bool CheckAppInstallation(const std::string& /*packageId*/) { return false; }
};
