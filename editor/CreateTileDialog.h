#pragma once
// Makes a tile under a name not in use: in the segment to add to when one is set, else in the
// workspace.
#include "editor/NameDialog.h"

#include <memory>

class TWSegmentInstance;

class CreateTileDialog : public NameDialog {
public:
    CreateTileDialog();
    void Open() override;

    std::weak_ptr<TWSegmentInstance> SegmentToAddTo;

protected:
    bool IsInUse(const std::string& name) const override;
    void Act() override;
};
