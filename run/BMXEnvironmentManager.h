#pragma once
// Every tile model record of the environment sets, loaded and forgotten by theme as a whole.
//
//     BMXEnvironmentManager::Instance().Initialise();
//     BMXEnvironmentManager::Instance().LoadEnvironment(enCellTheme::NewYork);
#include "run/BMXEnvironmentAssetData.h"
#include "run/enCellTheme.h"

#include <memory>
#include <vector>

class BMXEnvironmentManager {
public:
    static BMXEnvironmentManager& Instance();

    bool m_HasLoadedTheme = false;
    bool m_HasInitialised = false;
    enCellTheme m_CurrentTheme = enCellTheme::NewYork;
    std::vector<BMXEnvironmentAssetData*> AssetData; // in creation order

    // Builds the city and the park set, once.
    void Initialise();
    void LoadEnvironment(enCellTheme theme);
    void UnloadEnvironment(enCellTheme theme);
    void Register(BMXEnvironmentAssetData& record);
};
