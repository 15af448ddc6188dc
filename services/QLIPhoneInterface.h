/*
 * Answers that the device is no iPad, whatever it is.
 */
#pragma once
class QLIPhoneInterface {
public:
    static bool iOSDeviceIsIpad() { return false; }
};
