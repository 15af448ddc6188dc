#pragma once
// The new-best-score screen between a run's end and the death screen: the best score, the run's
// rider growing into place, a sting, and the music back after two seconds. A tap or the back key
// goes on to the death screen.
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"

class BMXCharaceBikeManager;

class MenuHighScore : public IMenu {
public:
    static constexpr float ModelYaw = 31.3f;
    static constexpr float StartScale = 0.1f;
    static constexpr engine::Vec3 GrowTo{1.1f, 1.1f, 1.1f};
    static constexpr float MoveRate = 1.2f;
    static constexpr float MusicDelay = 2;
    static constexpr float MusicFadeRate = 0.5f;

    engine::Ref<engine::Button> TapToContinue;
    engine::Ref<engine::TextMesh> HighScore;
    engine::Ref<engine::SceneObject> CharacterHolder;
    engine::Ref<BMXCharaceBikeManager> CharacterBikeManager;
    engine::Ref<engine::SceneObject> m_PlayerObject, m_PlayerBikeObject;
    engine::Vec3 InitialPlayerPos{0};
    engine::EndOfFrame waitForEndFrame;

    void Show() override;
    void OnBackButtonPressed() override;

    void TapToContinueOnClick();
    static void MoveToLayer(engine::Transform& _root, int32_t _layer);

    engine::Routine ScaleForward();
    engine::Routine FadeInMusic();

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildRunModels();
};
