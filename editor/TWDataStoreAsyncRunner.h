#pragma once
// The scene behaviour that hosts the level store's routines, on an object kept across scene loads,
// so that uploads started in the editor go on through a test run and back.
#include "editor/TWDataStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

class TWDataStore::AsyncRunner : public engine::Component {
public:
    static constexpr const char* kObjectName = "AsyncRunner";

    // The runner, made (with "MAKE RUNNER" and "RUNNER MADE" in the log) when there is none.
    static AsyncRunner& GetRunner();

private:
    static inline engine::Ref<AsyncRunner> Runner;
};
