/*
 * ConsentFormLayout is a stateless builder: Build makes a new form at each call and returns its
 * live pieces in ConsentFormParts. ConsentFormOverlay keeps that struct and works the form only
 * through it.
 */
#pragma once
// The desktop's privacy consent form, drawn by the game over everything else: a card with the
// three choices and their switches, and three answers.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRoot.h"

// References into the tree that Build made. The overlay reads the answers straight from the three
// toggles, so they hold the user's unsaved choices while the form is open.
struct ConsentFormParts {
    engine::Ref<engine::UIRoot> root;
    engine::Ref<engine::SceneObject> form;
    // Resized by the overlay as the view changes.
    engine::Ref<engine::Sprite> dim;
    engine::Ref<engine::Toggle> personalisedAds;
    engine::Ref<engine::Toggle> adMeasurement;
    engine::Ref<engine::Toggle> deviceStorage;
    engine::Ref<engine::Button> acceptAll;
    engine::Ref<engine::Button> rejectAll;
    engine::Ref<engine::Button> save;
};

class ConsentFormLayout {
public:
    static constexpr const char* kRootName = "DesktopConsentForm";
    // Above the 60 of AdvertOverlayLayout, so the form is drawn over an advert.
    static constexpr float kCameraDepth = 70.0f;
    static constexpr const char* kTitle = "Your privacy";
    static constexpr const char* kIntro =
        "Curbstorm and its advertising partners would like to use data from this device to "
        "choose adverts and see how they do. You decide what we may use, and you can change it "
        "at any time in Settings.";

    // Starts hidden.
    static ConsentFormParts Build();

private:
    static void BuildCard(ConsentFormParts& parts, engine::Transform& card);
    static void BuildChoices(ConsentFormParts& parts, engine::Transform& card);
    static void BuildAnswers(ConsentFormParts& parts, engine::Transform& card);
    // Adds a row at height y and returns its toggle, whose object also holds the button.
    static engine::Toggle& AddChoice(engine::Transform& card, float y, const char* name,
                                     const char* title, const char* caption);
    static engine::Button& AddAnswer(engine::Transform& card, engine::Vec2 at, engine::Vec2 size,
                                     const char* atlas, const char* frame, const char* name,
                                     const char* label);
};
