#pragma once
// Makes a segment under a name not in use and puts it in the workspace.
#include "editor/NameDialog.h"

class CreateSegmentDialog : public NameDialog {
public:
    CreateSegmentDialog();
    void Open() override;

protected:
    bool IsInUse(const std::string& name) const override;
    void Act() override;
};
