#pragma once
// The web build's bridge to its page; nothing answers on this platform.
#include "engine/scene/Component.h"

#include <string>

class SendToFlashScript : public engine::Component {
public:
    static constexpr const char* kObjectName = "SendToFlashScript";

    void SetResponder(const std::string& /*responder*/) {}
    void OpenPortal() {}

protected:
    void Awake() override { object().SetName(kObjectName); }
};
