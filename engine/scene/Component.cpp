#include "engine/scene/Component.h"

#include "engine/scene/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
    RoutineScheduler::Get().StopAll(*this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        owner_->world().Activate(*this);
    } else {
        owner_->world().Deactivate(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Component: StartRoutine() - the routine's owner '{}' is inactive",
                     owner_ ? owner_->Name() : std::string("(none)"));
        return {};
    }
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    const RoutineTask* task = RoutineScheduler::Get().Find(handle.Id());
    if (task && task->owner == this) {
        RoutineScheduler::Get().Stop(handle.Id());
    }
}

void Component::StopAllRoutines() {
    RoutineScheduler::Get().StopAll(*this);
}

} // namespace engine
