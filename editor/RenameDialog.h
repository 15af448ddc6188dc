#pragma once
// Asks the level server to rename a tile or a segment; the editor's records follow only when
// the server confirms. The current name counts as in use.
#include "editor/NameDialog.h"

class RenameDialog : public NameDialog {
public:
    RenameDialog();
    void Open() override;

    bool IsTile = false;
    std::string OriginalName;

protected:
    bool IsInUse(const std::string& name) const override;
    void Act() override;
};
