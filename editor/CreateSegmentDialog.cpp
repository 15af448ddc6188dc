/*
 * Supplies the segment side of NameDialog: the suggested name, the clash check and the creation.
 */
#include "editor/CreateSegmentDialog.h"

#include "editor/TWMain.h"

#include <fmt/format.h>

CreateSegmentDialog::CreateSegmentDialog()
    : NameDialog("Create Segment", "Create") {}

void CreateSegmentDialog::Open() {
    NameDialog::Open();
    if (TWMain* main = TWMain::Instance()) {
        // With three segments the suggestion is "New Segment 3". SetNewName also checks it, so a
        // suggestion already taken shows as a clash from the start.
        SetNewName(fmt::format("New Segment {}", main->Data().GetMasterSegmentList().size()));
    }
}

bool CreateSegmentDialog::IsInUse(const std::string& name) const {
    TWMain* main = TWMain::Instance();
    return main && main->Data().GetSegmentByName(name) != nullptr;
}

void CreateSegmentDialog::Act() {
    if (TWMain* main = TWMain::Instance()) {
        main->CreateNewSegmentInWorkspace(m_NewName);
    }
}
