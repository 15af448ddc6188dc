#pragma once
// The game's one modal message box: a title, a text and OK or YES and NO (optionally with the
// advert caption), answered by a tap or by Escape. Any code may ask for a box at any time: the
// requests wait in a queue and show one after another, and each answer goes to its requester.
// A box shows from the frame after it was asked for.
//
//     QLMsgBox::Show("Main Menu", "Are you sure you want to go back to the menu?",
//                    QLMsgBoxType::YES_NO, [](QLMsgBoxResponse r) { ... });
//     if (QLMsgBox::IsShowingDialog()) { return; }
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "menus/QLMsgBoxType.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class TextMesh;
} // namespace engine

using QLMsgBoxHandler = std::function<void(QLMsgBoxResponse)>;

class QLMsgBox : public engine::Component {
public:
    class QLMsgBoxMessage {
    public:
        std::string Title;
        std::string Message;
        QLMsgBoxType MsgType = QLMsgBoxType::OK;
        QLMsgBoxHandler CallBack;
    };

    static constexpr const char* NoInstanceLog = "QLMsgBox: Show() - _Instance is null!!!";
    static constexpr const char* ExternalSeparator = "#";

    static inline engine::Ref<QLMsgBox> Instance;

    std::deque<QLMsgBoxMessage> MessageBoxQueue;
    std::optional<QLMsgBoxMessage> CurrentMessage;

    // Scene-set.
    engine::Ref<engine::SceneObject> PanelParent;
    engine::Ref<engine::SceneObject> ScaleParent;
    engine::Ref<engine::TextMesh> TitleLabel;
    engine::Ref<engine::TextMesh> MainTextLabel;
    engine::Ref<engine::Button> ButtonYes;
    engine::Ref<engine::Button> ButtonNo;
    engine::Ref<engine::Button> ButtonOk;
    engine::Ref<engine::SceneObject> advertLabel;

    static void Show(const std::string& title, const std::string& message, QLMsgBoxType type,
                     QLMsgBoxHandler handler);
    static void Show(const std::string& title, const std::string& message, QLMsgBoxType type);
    static void Show(const std::string& title, const std::string& message);
    // The failure answer of every rewarded video.
    static void ShowAdFailed();
    // A box is on screen (a queued request alone does not count).
    static bool IsShowingDialog();
    // The title on screen, or none.
    static std::optional<std::string> ShowingTitle();

    // "Title#Message" sent in from outside shows an OK box; a text without "#" shows nothing.
    void ShowOkDialogFromExternalRequest(const std::string& text);
    bool CanMsgBoxShow() const { return true; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Display(QLMsgBoxMessage message);
    void Answer(QLMsgBoxResponse response);
    void ShowButtons(QLMsgBoxType type);
    void SetPanelActive(bool active);
    static void SetShown(const engine::Ref<engine::Button>& button, bool shown);
};
