#pragma once
// Every segment, with a search by part of the name, a test toggle per row, and buttons to put
// the chosen one in the workspace or delete it on the level server.
#include "editor/BaseWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TWSegmentInstance;

class SegmentExplorerWindow : public BaseWindow {
public:
    SegmentExplorerWindow();
    ~SegmentExplorerWindow() override;
    void Open() override;
    void OnRequiresRefresh() override;

protected:
    void _DrawWindow(int index) override;

private:
    void Search(const std::string& term);
    void DrawRow(const std::shared_ptr<TWSegmentInstance>& segment);
    void OnDeleteResponse(const std::string& name, bool isTile);

    std::string m_SearchTerm;
    std::string m_SearchText;
    std::weak_ptr<TWSegmentInstance> m_SelectedSegment;
    std::vector<std::shared_ptr<TWSegmentInstance>> m_SearchList;
    std::vector<std::shared_ptr<TWSegmentInstance>> m_CachedMasterSegments;
    int32_t m_Subscription = 0;
};
