/*
 * Formats the current best score once per frame and gives the same string to each label that still
 * exists.
 */
#include "menus/ScoreboardScore.h"

#include "core/GameData.h"
#include "engine/ui/TextMesh.h"
#include "menus/NumberFormat.h"

void ScoreboardScore::Update() {
    const std::string text = Caption + NumberFormat::N0(GameData::BestScore);
    for (const engine::Ref<engine::TextMesh>& label : texts) {
        if (engine::TextMesh* t = label.Get()) {
            t->SetText(text);
        }
    }
}
