/*
 * Fills the shared name dialog with the current name and sends the rename to the data store.
 */
#include "editor/RenameDialog.h"

#include "editor/TWDataStore.h"
#include "editor/TWMain.h"

RenameDialog::RenameDialog()
    : NameDialog("Rename", "Rename") {}

void RenameDialog::Open() {
    NameDialog::Open();
    // OriginalName and IsTile must be set before Open, because the name is copied and checked
    // here.
    SetNewName(OriginalName);
}

bool RenameDialog::IsInUse(const std::string& name) const {
    TWMain* main = TWMain::Instance();
    if (!main) {
        return false;
    }
    return IsTile ? main->Data().GetTileByName(name) != nullptr
                  : main->Data().GetSegmentByName(name) != nullptr;
}

void RenameDialog::Act() {
    TWDataStore::Instance().Rename(OriginalName, m_NewName, IsTile);
}
