#pragma once
// Fixed texts of the social posts' messages.
class FacebookTextValues {
public:
    static constexpr const char* Failed = "Failed";
    static constexpr const char* FailedToPost = "Failed To Post";
};
