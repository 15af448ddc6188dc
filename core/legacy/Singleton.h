#pragma once
// A behaviour of which the scene needs exactly one: Instance finds it, or makes an object carrying
// one (with a warning, since the scene should have held it).
//
//     class Spawner : public Singleton<Spawner> { ... };
//     Spawner::Instance().Spawn();
#include "engine/scene/Component.h"
#include "engine/scene/Log.h"
#include "engine/scene/Tracked.h"
#include "engine/scene/World.h"

#include <mutex>
#include <string>
#include <typeinfo>

template <class T> class Singleton : public engine::Component {
public:
    static T& Instance() {
        std::lock_guard lock(padlock);
        if (T* known = instance.Get()) {
            return *known;
        }
        T* found = engine::World::Get().FindObjectOfType<T>();
        if (!found) {
            engine::Log::Warning("An instance of {} was needed in the scene, but there is none, "
                                 "so one was created",
                                 typeid(T).name());
            found = &engine::World::Get().Create(typeid(T).name()).AddComponent<T>();
        }
        instance = found;
        return *found;
    }

private:
    static inline engine::Ref<T> instance;
    static inline std::recursive_mutex padlock;
};
