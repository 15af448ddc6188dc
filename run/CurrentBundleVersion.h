#pragma once
// The bundle's version text as the loaders once kept it; nothing reads it.
class CurrentBundleVersion {
public:
    static constexpr const char* version = "1.0.0";
};
