#pragma once
// The game's remote-configuration keys and their defaults, handed to the service at set-up.
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <string>

class QLRemoteConfigDataBase : public engine::Component {
public:
    // Key index to key text.
    virtual std::map<int32_t, std::string> ConfigKeys() const = 0;
    // Key text to default value.
    virtual std::map<std::string, std::string> ConfigDefaults() const = 0;
    // Called on the main thread after new values have been activated.
    virtual void ReloadData() = 0;
};
