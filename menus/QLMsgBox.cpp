/*
 * Shows queued messages one at a time in a single box. Show only adds to the queue; Update
 * displays the next message when none is current, and Answer runs its handler and then moves on to
 * the next or closes the panel. CurrentMessage holds the message on screen, and an empty one means
 * the box is closed. The static calls reach the box through Instance, which Awake sets and
 * OnDestroy clears.
 */
#include "menus/QLMsgBox.h"

#include "core/GameAudioController.h"
#include "core/QLUtility.h"
#include "engine/scene/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/BackKey.h"
#include "menus/IMenu.h"

#include <utility>

void QLMsgBox::Show(const std::string& title, const std::string& message, QLMsgBoxType type,
                    QLMsgBoxHandler handler) {
    QLMsgBox* box = Instance.Get();
    // Without a box the message is lost and its handler is never called, so a caller must not
    // count on an answer.
    if (!box) {
        engine::Log::Warning("{}", NoInstanceLog);
        return;
    }
    // The title is stored as UpperCase returns it, and ShowingTitle gives back that form, not the
    // caller's text.
    box->MessageBoxQueue.push_back(
        {QLUtility::UpperCase(title), message, type, std::move(handler)});
}

void QLMsgBox::Show(const std::string& title, const std::string& message, QLMsgBoxType type) {
    Show(title, message, type, nullptr);
}

void QLMsgBox::Show(const std::string& title, const std::string& message) {
    Show(title, message, QLMsgBoxType::OK, nullptr);
}

void QLMsgBox::ShowAdFailed() {
    Show("An Error Occured", "Something went wrong with the advert, please try again later.",
         QLMsgBoxType::OK);
}

// A message still waiting in the queue does not count, so right after Show this can be false until
// the next Update.
bool QLMsgBox::IsShowingDialog() {
    const QLMsgBox* box = Instance.Get();
    return box && box->CurrentMessage.has_value();
}

std::optional<std::string> QLMsgBox::ShowingTitle() {
    const QLMsgBox* box = Instance.Get();
    if (!box || !box->CurrentMessage) {
        return std::nullopt;
    }
    return box->CurrentMessage->Title;
}

void QLMsgBox::ShowOkDialogFromExternalRequest(const std::string& text) {
    const size_t first = text.find(ExternalSeparator);
    if (first == std::string::npos) {
        return;
    }
    const size_t second = text.find(ExternalSeparator, first + 1);
    // With | as the separator, "Hi|There|x" has separators at 2 and 8, so the length is 8 - 2 - 1
    // = 5 and the message is "There". With one separator the message runs to the end; with none
    // the request is ignored.
    const size_t length = second == std::string::npos ? std::string::npos : second - first - 1;
    Show(text.substr(0, first), text.substr(first + 1, length), QLMsgBoxType::OK);
}

void QLMsgBox::Awake() {
    Instance = this;
}

void QLMsgBox::OnDestroy() {
    // Only the current box clears Instance, so an old box destroyed after a new one has woken does
    // not remove the new one.
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void QLMsgBox::Start() {
    const std::pair<engine::Ref<engine::Button>, QLMsgBoxResponse> answers[] = {
        {ButtonYes, QLMsgBoxResponse::YES},
        {ButtonNo, QLMsgBoxResponse::NO},
        {ButtonOk, QLMsgBoxResponse::OK}};
    for (const auto& [button, response] : answers) {
        if (engine::Button* b = button.Get()) {
            // The response is copied because the array ends with Start. The box is held by
            // reference object and checked on each click, so a click with no message showing does
            // nothing.
            b->onClick.Subscribe([box = engine::Ref<QLMsgBox>(this), answer = response] {
                if (QLMsgBox* live = box.Get(); live && live->CurrentMessage) {
                    live->Answer(answer);
                }
            });
        }
    }
}

// A press of Escape answers the box only when nothing else took that press.
void QLMsgBox::Update() {
    if (!CurrentMessage) {
        if (!MessageBoxQueue.empty()) {
            QLMsgBoxMessage next = std::move(MessageBoxQueue.front());
            MessageBoxQueue.pop_front();
            Display(std::move(next));
        } else {
            SetPanelActive(false);
        }
    }
    // CurrentMessage is tested first, so with no box open the press is not taken and stays
    // available to others.
    if (CurrentMessage && BackKey::Take(BackKey::Keys::Escape)) {
        // Escape gives the cautious answer: OK where that is the only button, otherwise NO, never
        // YES.
        Answer(CurrentMessage->MsgType == QLMsgBoxType::OK ? QLMsgBoxResponse::OK
                                                           : QLMsgBoxResponse::NO);
    }
}

void QLMsgBox::Display(QLMsgBoxMessage message) {
    CurrentMessage = std::move(message);
    SetPanelActive(true);
    if (engine::TextMesh* title = TitleLabel.Get()) {
        title->SetText(CurrentMessage->Title);
    }
    if (engine::TextMesh* text = MainTextLabel.Get()) {
        text->SetText(CurrentMessage->Message);
    }
    if (engine::SceneObject* caption = advertLabel.Get()) {
        caption->SetActive(false);
    }
    ShowButtons(CurrentMessage->MsgType);
    if (engine::SceneObject* grow = ScaleParent.Get()) {
        // The box is set to its small starting scale before the tween grows it to 1, so each
        // message opens with the same movement.
        grow->transform().SetLocalScale(engine::Vec3(IMenu::PopupStartScale));
        QLUtility::TweenScaleEaseInOut(*grow, IMenu::PopupScaleTime, engine::Vec3(1));
    }
}

void QLMsgBox::ShowButtons(QLMsgBoxType type) {
    // Every type except OK gets the Yes and No buttons, so a newly added type would too.
    const bool yesNo = type != QLMsgBoxType::OK;
    SetShown(ButtonYes, yesNo);
    SetShown(ButtonNo, yesNo);
    SetShown(ButtonOk, !yesNo);
    if (engine::SceneObject* caption = advertLabel.Get()) {
        caption->SetActive(type == QLMsgBoxType::YES_NO_ADVERT);
    }
}

// A handler that throws still closes its box, which would otherwise stay on screen for good.
void QLMsgBox::Answer(QLMsgBoxResponse response) {
    GameAudioController::PlayMenuForward();
    if (CurrentMessage && CurrentMessage->CallBack) {
        // A copy keeps the handler alive while it runs, even if CurrentMessage changes meanwhile.
        // The message is still current during the call, so IsShowingDialog is true inside a
        // handler.
        const QLMsgBoxHandler handler = CurrentMessage->CallBack;
        try {
            handler(response);
        } catch (const std::exception& e) {
            engine::Log::Exception(e, "QLMsgBox: the answer's handler");
        }
    }
    // Checked after the handler, so a message that the handler itself queued follows at once, if
    // nothing is ahead of it, without the panel closing in between.
    if (!MessageBoxQueue.empty()) {
        QLMsgBoxMessage next = std::move(MessageBoxQueue.front());
        MessageBoxQueue.pop_front();
        Display(std::move(next));
        return;
    }
    CurrentMessage.reset();
    SetPanelActive(false);
}

void QLMsgBox::SetPanelActive(bool active) {
    engine::SceneObject* panel = PanelParent.Get();
    // Update calls this in each frame without a message, so the panel is touched only when its
    // state really changes.
    if (panel && panel->ActiveSelf() != active) {
        panel->SetActive(active);
    }
}

void QLMsgBox::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) {
        b->object().SetActive(shown);
    }
}
