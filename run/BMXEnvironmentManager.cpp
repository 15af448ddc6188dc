/*
 * Keeps pointers to the records that register themselves, builds both sets once and switches
 * themes by dropping the old theme's models before loading the next.
 */
#include "run/BMXEnvironmentManager.h"

#include "run/BMXEnvironmentSet.h"

#include <algorithm>

BMXEnvironmentManager& BMXEnvironmentManager::Instance() {
    static BMXEnvironmentManager manager;
    return manager;
}

void BMXEnvironmentManager::Register(BMXEnvironmentAssetData& record) {
    if (std::find(AssetData.begin(), AssetData.end(), &record) == AssetData.end()) {
        AssetData.push_back(&record);
    }
}

void BMXEnvironmentManager::Initialise() {
    if (m_HasInitialised) {
        return;
    }
    // Creating the records fills AssetData, so this must run before LoadEnvironment: a load over
    // an empty list still marks the theme as loaded, and a repeat for that theme returns at once.
    BMXEnvironmentSet::New_York::Build();
    BMXEnvironmentSet::Park::Build();
    m_HasInitialised = true;
}

void BMXEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    if (m_HasLoadedTheme && m_CurrentTheme == theme) {
        return;
    }
    if (m_HasLoadedTheme) {
        UnloadEnvironment(m_CurrentTheme);
    }
    m_CurrentTheme = theme;
    // Set after the unload, which clears the flag.
    m_HasLoadedTheme = true;
    for (BMXEnvironmentAssetData* record : AssetData) {
        if (record->Theme == theme) {
            record->Load();
        }
    }
}

// The models' templates stay cached by the engine, so a later load finds them at once.
void BMXEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    m_HasLoadedTheme = false;
    for (BMXEnvironmentAssetData* record : AssetData) {
        if (record->Theme == theme) {
            record->Unload();
        }
    }
}
