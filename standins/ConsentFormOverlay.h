#pragma once
// The desktop's consent form on screen: it opens with the choices as they stand and hands back
// what the user chose. Main thread.
#include "engine/scene/Component.h"
#include "standins/ConsentChoices.h"
#include "standins/ConsentFormLayout.h"

#include <functional>

class ConsentFormOverlay : public engine::Component {
public:
    using Submit = std::function<void(const ConsentChoices&)>;

    // Made with its screen on first use, kept across scenes.
    static ConsentFormOverlay& Instance();

    // Without `personalisationAllowed` (a user under the age of consent) that switch stays off.
    void Open(const ConsentChoices& current, bool personalisationAllowed, Submit onSubmit);
    bool Showing() const;

    void AcceptAll();
    void RejectAll();
    void Save();

protected:
    void LateUpdate() override;

private:
    void Bind();
    void Finish(const ConsentChoices& choices);
    void FitToView();

    ConsentFormParts parts_;
    Submit onSubmit_;
    bool personalisationAllowed_ = true;

    static inline engine::Ref<ConsentFormOverlay> instance_;
};
