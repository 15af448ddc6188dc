/*
 * Supplies the tile side of NameDialog: the suggested name, the clash check among tiles, and the
 * creation in a segment or the workspace.
 */
#include "editor/CreateTileDialog.h"

#include "editor/TWMain.h"
#include "editor/TWSegmentInstance.h"

#include <fmt/format.h>

CreateTileDialog::CreateTileDialog()
    : NameDialog("Create Tile", "Create") {}

void CreateTileDialog::Open() {
    NameDialog::Open();
    if (TWMain* main = TWMain::Instance()) {
        SetNewName(fmt::format("New Tile {}", main->Data().GetMasterTileList().size()));
    }
}

bool CreateTileDialog::IsInUse(const std::string& name) const {
    TWMain* main = TWMain::Instance();
    return main && main->Data().GetTileByName(name) != nullptr;
}

void CreateTileDialog::Act() {
    TWMain* main = TWMain::Instance();
    if (!main) {
        return;
    }
    // The lock fails both when no segment was set and when the segment has since gone, and either
    // way the tile goes to the workspace.
    if (const auto segment = SegmentToAddTo.lock()) {
        main->CreateNewTileInSegment(*segment, m_NewName);
    } else {
        main->CreateNewTileInWorkspace(m_NewName);
    }
}
