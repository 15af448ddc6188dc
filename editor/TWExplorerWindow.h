#pragma once
// What the segment and tile explorers share: their place above the toolbox's foot, the search
// row, the list's scroll view, the rows' names, the red delete button, and the level store's
// answers to deletes, which each explorer takes out of its lists.
#include "editor/BaseWindow.h"

#include <cstdint>
#include <functional>
#include <string>

class TWExplorerWindow : public BaseWindow {
public:
    ~TWExplorerWindow() override;

protected:
    TWExplorerWindow(std::string name, std::string searchId);

    // Fills the search list for a term; the list shows it unless the term is empty.
    virtual void Search(const std::string& term) = 0;
    virtual void OnDeleteResponse(const std::string& name, bool isTile) = 0;

    // "Search:" and its field; a changed text searches on the controller's next frame.
    void DrawSearchRow();
    // The list's scroll view, kept at m_ScrollVector; EndList() stores where it was drawn.
    void BeginList();
    void EndList();
    // A row's name, in the selected style for the chosen entry; true when pressed.
    static bool DrawName(const std::string& name, const void* entry, bool selected);
    // The red "Delete"; true when pressed while an entry is chosen.
    static bool DrawDeleteButton(bool chosen);
    // Runs the work at the start of the controller's next frame.
    static void Later(std::function<void()> work);

    std::string m_SearchTerm;

private:
    std::string m_SearchText;
    std::string m_SearchId;
    int32_t m_Subscription = 0;
};
