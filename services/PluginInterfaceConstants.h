#pragma once
// The waits that service routines share, built once. Timed waits run on scaled game time.
//
//     co_await PluginInterfaceConstants::waitOneSecond;
#include "engine/scene/Routine.h"

class PluginInterfaceConstants {
public:
    static inline const engine::EndOfFrame waitEndOfFrame{};
    static inline const engine::WaitForSeconds waitZeroPointOneSecond{0.1f};
    static inline const engine::WaitForSeconds waitZeroPointTwoSecond{0.2f};
    static inline const engine::WaitForSeconds waitZeroPointFiveSecond{0.5f};
    static inline const engine::WaitForSeconds waitOneSecond{1.0f};
    static inline const engine::WaitForSeconds waitTwoSecond{2.0f};
    static inline const engine::WaitForSeconds waitFiveSecond{5.0f};
    static inline const engine::WaitForSeconds waitTenSecond{10.0f};
};
