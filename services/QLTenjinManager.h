#pragma once
// Install attribution, on the persistent object "QLTenjinManager" made by the first call. Events
// and impressions sent before the first Create wait and go out, in order, once it has connected.
// Main thread.
//
//     QLTenjinManager::Create();                 // loading scene, and on every pause and resume
//     QLTenjinManager::SendEvent("RunStarted5");
#include "engine/scene/Component.h"
#include "services/AttributionPlugin.h"
#include "services/QLPaidAdImpressionData.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QLTenjinManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "QLTenjinManager";
    static constexpr const char* kAppStore = "googleplay";

    static QLTenjinManager& Instance();

    static void Create();
    static void UpdateAfterCmp();
    static void SendEvent(const std::string& name);
    static void SendEvent(const std::string& name, int32_t value);
    static void SendAdImpressionData(const QLPaidAdImpressionData& data);
    // The JSON object sent for an impression, in its mediator's form.
    static std::string ImpressionJson(const QLPaidAdImpressionData& data);

    bool Connected() const { return connected_; }
    size_t PendingCount() const { return pending_.size(); }

    // The attribution client; none when the platform has no attribution plug-in.
    std::shared_ptr<AttributionPlugin> TenjinInstance;

protected:
    void OnApplicationPause(bool paused) override;

private:
    using Call = std::function<void(AttributionPlugin&)>;

    void Connect();
    void Forward(Call call);
    void Flush();
    static void Verbose(const std::string& message);

    bool connected_ = false;
    std::deque<Call> pending_;
    static inline engine::Ref<QLTenjinManager> instance_;
};
