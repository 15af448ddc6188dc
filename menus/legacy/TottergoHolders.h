#pragma once
// What the earlier game's screens of legacy controls held: their controls, text styles and
// pictures. The scenes filled them and no code reads them; they are kept together because each is
// only the same three lists under a screen's name.
#include "menus/SmartTexture2D.h"
#include "menus/legacy/GUIControl.h"
#include "menus/legacy/LegacyGui.h"

#include <memory>
#include <vector>

struct TottergoScreenParts {
    std::vector<std::unique_ptr<GUIControl>> Controls;
    std::vector<GUIStyle> Styles;
    std::vector<SmartTexture2D> Textures;
};

struct TottergoAchievementScreen : TottergoScreenParts {};
struct TottergoGameOverGUI : TottergoScreenParts {};
struct TottergoGUIButtonStyles : TottergoScreenParts {};
struct TottergoGUIMoreCoins : TottergoScreenParts {};
struct TottergoHUDTextures : TottergoScreenParts {};
struct TottergoPauseScreen : TottergoScreenParts {};
struct TottergoStoreIcons : TottergoScreenParts {};
struct TottergoStoreTextures : TottergoScreenParts {};
struct TottergoTutorialScreen : TottergoScreenParts {
    float TutorialAlpha = 1;
};
