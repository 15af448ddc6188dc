#pragma once
// Fixed texts of the full-screen adverts' messages.
class InterstitialsTextValues {
public:
    static constexpr const char* VideoAdvert = "Video Advert";
    static constexpr const char* NoContentAvailable = "No Content Available";
    static constexpr const char* AnErrorHasOccurred = "An Error Has Occurred";
};
