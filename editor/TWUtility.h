#pragma once
// The track editor's static utilities. The level format's value writers and readers are
// TWUtility::JSONParsing (editor/TWUtilityJSONParsing.h).
class TWUtility {
public:
    class JSONParsing;
};
