/*
 * Keeps the launch count and the "rated" flag in the main preference store.
 */
#include "services/QLRatingsManager.h"

#include "engine/storage/PreferenceStore.h"
#include "menus/NotImplementedError.h"

std::string QLRatingsManager::GetVersion() {
    throw NotImplementedError("QLRatingsManager.GetVersion");
}

void QLRatingsManager::OnStart() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    // The count includes the present launch: a stored 4 becomes 5, in memory and in the store.
    m_TimesInitialized = prefs.GetInt(kTimesOpenedKey) + 1;
    prefs.SetInt(kTimesOpenedKey, m_TimesInitialized);
}

void QLRatingsManager::AskToRate() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    prefs.SetInt(kHasRatedKey, 1);
    prefs.Save();
}

bool QLRatingsManager::HasRated() {
    // Only a stored 1 counts as rated.
    return engine::PreferenceStore::Main().GetInt(kHasRatedKey) == 1;
}
