/*
 * Runs the consent form: Open sets the switches and shows it, one of three answers closes it, and
 * the choices go once to the callback given to Open. All answers pass through Finish.
 */
#include "standins/ConsentFormOverlay.h"

namespace {

constexpr float kBleed = 1.02f;

} // namespace

ConsentFormOverlay& ConsentFormOverlay::Instance() {
    // A reference whose overlay is gone yields null, and the form is then built afresh.
    if (ConsentFormOverlay* live = instance_.Get()) {
        return *live;
    }
    ConsentFormParts parts = ConsentFormLayout::Build();
    ConsentFormOverlay& overlay = parts.root->object().AddComponent<ConsentFormOverlay>();
    // Must come before Bind, which subscribes to the buttons in parts_.
    overlay.parts_ = parts;
    overlay.Bind();
    instance_ = overlay;
    return overlay;
}

void ConsentFormOverlay::Bind() {
    // The handlers hold a Ref and test it, so a click after the overlay is gone does nothing.
    const engine::Ref<ConsentFormOverlay> self(*this);
    parts_.acceptAll->onClick.Subscribe([self] {
        if (self) {
            self->AcceptAll();
        }
    });
    parts_.rejectAll->onClick.Subscribe([self] {
        if (self) {
            self->RejectAll();
        }
    });
    parts_.save->onClick.Subscribe([self] {
        if (self) {
            self->Save();
        }
    });
}

void ConsentFormOverlay::Open(const ConsentChoices& current, bool personalisationAllowed,
                              Submit onSubmit) {
    onSubmit_ = std::move(onSubmit);
    personalisationAllowed_ = personalisationAllowed;
    // A stored yes is shown as off when personalisation is not allowed, and the locked button
    // keeps it off, so Save needs no check of its own.
    parts_.personalisedAds->SetOn(current.personalisedAds && personalisationAllowed, false);
    parts_.adMeasurement->SetOn(current.adMeasurement, false);
    parts_.deviceStorage->SetOn(current.deviceStorage, false);
    parts_.personalisedAds->object().GetComponent<engine::Button>()->SetInteractable(
        personalisationAllowed);
    FitToView();
    parts_.form->SetActive(true);
}

bool ConsentFormOverlay::Showing() const {
    return parts_.form && parts_.form->ActiveSelf();
}

void ConsentFormOverlay::AcceptAll() {
    ConsentChoices all = ConsentChoices::All(true);
    // Without permission even "accept all" gives "CS1.011".
    all.personalisedAds = personalisationAllowed_;
    Finish(all);
}

void ConsentFormOverlay::RejectAll() {
    Finish(ConsentChoices::All(false));
}

void ConsentFormOverlay::Save() {
    Finish({parts_.personalisedAds->IsOn(), parts_.adMeasurement->IsOn(),
            parts_.deviceStorage->IsOn()});
}

void ConsentFormOverlay::Finish(const ConsentChoices& choices) {
    // A second answer, once the form is hidden, is ignored.
    if (!Showing()) {
        return;
    }
    parts_.form->SetActive(false);
    // Emptied before the call, so the callback may call Open again without its new callback being
    // wiped.
    if (const Submit submit = std::exchange(onSubmit_, nullptr)) {
        submit(choices);
    }
}

void ConsentFormOverlay::LateUpdate() {
    FitToView();
}

void ConsentFormOverlay::FitToView() {
    const engine::Vec2 size = parts_.root->ViewSize() * kBleed;
    if (parts_.dim && parts_.dim->Size() != size) {
        parts_.dim->SetSize(size);
    }
}
