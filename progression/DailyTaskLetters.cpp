// The one letter pickup on the track, and the reward of a completed word.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/render/Model.h"
#include "engine/resources/Resources.h"
#include "menus/NMenuManager.h"
#include "player/PowerUpObject.h"
#include "progression/DailyTaskManager.h"
#include "progression/LetterMaterial.h"
#include "run/stCell.h"

#include <algorithm>
#include <cctype>

namespace {

// The letter's own model ("Letters/A"), when it is packaged.
engine::SceneObject* LetterModel(char letter) {
    // Model names use the upper-case letter and picture names the lower-case one. The cast to
    // unsigned char is needed because toupper is undefined for negative char values.
    const std::string path = std::string(DailyTaskManager::LetterTexturePrefix) +
                             static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (!engine::Resources::Find(path, {".glb"})) {
        engine::Resources::ReportFallback(path, "the letter's model");
        return nullptr;
    }
    return engine::Model::Load(path);
}

std::shared_ptr<engine::Texture> LetterTexture(char letter) {
    const std::string path = std::string(DailyTaskManager::LetterTexturePrefix) +
                             static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (!engine::Resources::Find(path, {".png"})) {
        return nullptr; // the pickup keeps the picture it has
    }
    return engine::Texture::Load(path);
}

} // namespace

// Places the next letter of the word, at most one at a time: nothing happens while a letter is
// out, spawning is off or the word has no letter left. A negative index counts as 0, the first
// letter.
void DailyTaskManager::SpawnLetter(stCell& cell, const engine::Vec3& pos) {
    const auto next = static_cast<size_t>(std::max(m_WordLetterIndex, 0));
    if (!SpawningLetters || LetterObject || next >= m_CurrentWord.size()) {
        return;
    }
    engine::SceneObject* model = LetterModel(m_CurrentWord[next]);
    // Without a packaged model, the shared template stands in and is given the letter's picture
    // below.
    LetterObject = PoolingManager::Create(model ? model : LetterTemplate.Get(), pos);
    engine::SceneObject* letter = LetterObject ? LetterObject->gameObject() : nullptr;
    if (!letter) {
        // Drops a pickup that has no scene object; kept, it would block every later spawn.
        LetterObject.reset();
        return;
    }
    // Sets the size outright, so the letter does not depend on the scale the created object came
    // with.
    letter->transform().SetLocalScale(engine::Vec3(1));
    if (!model) {
        // The board shows the letter's picture instead.
        m_CurrentTexture = LetterTexture(m_CurrentWord[next]);
        ShowLetter(*letter);
    }
    // The cell shares the pickup with LetterObject.
    cell.PowerUps.push_back(
        std::make_shared<PowerUpObject>(LetterObject, PowerUpType::DailyTaskLetter));
    // Only the yaw follows the cell's direction; pitch and roll stay as they were.
    const engine::Vec3 euler = letter->transform().EulerAngles();
    letter->transform().SetEulerAngles(
        engine::Vec3(euler.x, YawOf(cell.CellDirection, euler.y), euler.z));
}

void DailyTaskManager::ShowLetter(engine::SceneObject& letter) {
    LetterMaterial* material = letter.GetComponentInChildren<LetterMaterial>(true);
    // Without a picture or a material the letter keeps its present look.
    if (m_CurrentTexture && material && material->letterMat) {
        material->letterMat->texture = m_CurrentTexture;
    }
}

void DailyTaskManager::KillLetter() {
    if (LetterObject) {
        // Recycled before the reset, which gives up the pointer that the pool needs.
        PoolingManager::Recycle(LetterObject);
        LetterObject.reset();
    }
}

// Counts a collected letter and, on the last one, pays the day's reward. With a three-letter word
// the index goes 0, 1, 2, 3; the first two pickups only notify, and the third reaches the size and
// completes the word.
void DailyTaskManager::AwardLetter() {
    m_WordDirty = true;
    // Frees LetterObject, without which SpawnLetter would refuse to place the next letter.
    KillLetter();
    if (m_CurrentWord.empty()) {
        return;
    }
    m_WordLetterIndex = std::max(m_WordLetterIndex, 0) + 1;
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (m_WordLetterIndex < static_cast<int32_t>(m_CurrentWord.size())) {
        if (menus) {
            menus->SendLetterNotification();
        }
        return;
    }
    // Looked up before CurrentDay moves on, so the notice and the payment both use the day just
    // finished.
    const int32_t reward = PlayerData::DailyRewards[static_cast<size_t>(GetDaysCompleted())];
    if (menus) {
        menus->SendNotification("Daily Task Complete", RewardText(reward));
    }
    // With the word empty, SpawnLetter places nothing and a further AwardLetter returns early, so
    // the reward is paid once.
    m_CurrentWord.clear();
    SpawningLetters = false;
    DateOfMostRecentTaskComplete = engine::Clock::Now();
    PayReward(reward);
    CurrentDay += 1;
    // Saved last, after the completion time and the new day are set.
    Save();
}

// A positive reward is coins, a negative one gems: 500 adds 500 coins, -5 adds 5 gems. Zero takes
// the gem branch and adds nothing.
void DailyTaskManager::PayReward(int32_t reward) {
    if (reward > 0) {
        PlayerData::SetCoins(QLUtility::SaturatingAdd(PlayerData::Coins(), reward));
    } else {
        PlayerData::SetGems(
            QLUtility::SaturatingAdd(PlayerData::Gems(), -static_cast<int64_t>(reward)));
    }
    // Brings the spendable amounts in GameData level with the new balances.
    GameData::SetCoinsToSpend(PlayerData::Coins());
    GameData::GemsToSpend = PlayerData::Gems();
}
