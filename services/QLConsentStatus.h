/*
 * Numbers the consent states; plug-in values are checked against this range.
 */
#pragma once
#include <cstdint>

enum class QLConsentStatus : int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
