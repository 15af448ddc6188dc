#pragma once
// The part the create and rename dialogs share: a name field whose text is checked against the
// names in use (exact, case-sensitive), the line "Name already in use." while it clashes, and one
// button that acts only without a clash.
#include "editor/BaseWindow.h"

#include <string>

class NameDialog : public BaseWindow {
public:
    NameDialog(std::string title, std::string button);
    bool IsConflicting() const { return m_IsConflicting; }
    const std::string& NewName() const { return m_NewName; }
    void SetNewName(std::string name);

protected:
    void _DrawWindow(int index) override;
    virtual bool IsInUse(const std::string& name) const = 0;
    // The button was pressed without a clash.
    virtual void Act() = 0;
    std::string m_NewName;

private:
    std::string m_Button;
    bool m_IsConflicting = false;
};
