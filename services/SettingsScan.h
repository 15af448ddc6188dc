#pragma once
// The first look at a settings file: is it JSON, and where does each record and each key of a
// record begin, so that a problem found later can name its line and column.
//
//     const SettingsScan scan = SettingsScan::Of(text);
//     if (!scan.ok) { ... scan.errorPlace, scan.error }
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct SettingsPlace {
    int line = 1;
    int column = 1;
};

struct SettingsScan {
    // Record and key; a record's own place has an empty key.
    using Key = std::pair<std::string, std::string>;

    static SettingsScan Of(std::string_view text);

    bool ok = false;
    SettingsPlace errorPlace;
    std::string error;
    std::map<Key, SettingsPlace> places;
};
