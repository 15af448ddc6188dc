/*
 * Switches a screen's Panel on and off and answers questions about its state. With no Panel set,
 * showing and hiding do nothing and the queries return false.
 */
#include "menus/IMenu.h"

#include "engine/scene/Log.h"
#include "engine/ui/Tween.h"
#include "menus/NMenuManager.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

// Searches depth first through the object and its descendants, stopping at the first running
// tween.
bool AnyTweenRunning(const engine::SceneObject& object) {
    for (const engine::Tween* tween : object.GetComponents<engine::Tween>()) {
        if (tween->IsRunning()) {
            return true;
        }
    }
    for (const engine::Transform* child : object.transform().Children()) {
        if (AnyTweenRunning(child->object())) {
            return true;
        }
    }
    return false;
}

} // namespace

void IMenu::Show() {
    if (engine::SceneObject* panel = Panel.Get()) {
        panel->SetActive(true);
    }
}

void IMenu::Hide() {
    if (engine::SceneObject* panel = Panel.Get()) {
        panel->SetActive(false);
    }
}

void IMenu::OnBackButtonPressed() {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->PopMenu();
    }
    engine::Log::Warning("IMenu: OnBackButtonPressed Not Implemented!!!");
}

bool IMenu::IsPanelShowing() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->ActiveSelf();
}

bool IMenu::IsPanelVisible() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->ActiveInHierarchy();
}

// A hidden panel is not at rest, so false can mean either moving or not visible.
bool IMenu::IsAtRest() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->ActiveInHierarchy() && !AnyTweenRunning(*panel);
}

// The typeid of a polymorphic reference gives the derived class: "8MenuPlay" becomes "MenuPlay".
// If demangling fails, the raw name is returned.
std::string IMenu::ClassName(const IMenu& menu) {
    const char* mangled = typeid(menu).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must go to free, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}
