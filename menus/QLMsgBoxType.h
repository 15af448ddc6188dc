#pragma once
// Which buttons a message box offers.
#include <cstdint>

enum class QLMsgBoxType : int32_t { YES_NO = 0, OK = 1, YES_NO_ADVERT = 2 };

// The answer a message box gives its requester.
enum class QLMsgBoxResponse : int32_t { YES = 0, NO = 1, OK = 2 };
