/*
 * Holds the cloud save wording as compile-time constants, used through the class name without
 * making an object.
 */
#pragma once
// Fixed texts of the cloud save's messages.
class CloudManagerTextValues {
public:
    static constexpr const char* RestoreFromCloud = "Restore From Cloud";
    static constexpr const char* CloudSaveAvailable = "Cloud Save Available";
    static constexpr const char* CloudOutOfSynch = "Cloud Out Of Synch";
    static constexpr const char* WouldYouLikeToUseCloud = "Would You Like To Use Cloud Save Data?";
};
