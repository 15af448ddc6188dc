#pragma once
// Whether the device reports any internet connection. Without a network plug-in it cannot tell
// and answers false. Main thread.
//
//     QLFirebaseManager::Crashlytics().SetCustomKey("Internet",
//         InternetReachability::IsReachable() ? "true" : "false");
class InternetReachability {
public:
    static bool IsReachable();
};
