#pragma once
// The game's side of the adverts: the listeners that switch the screen manager's overlays and the
// sound and report paid impressions, then the advertising service with its four mediation
// networks. Registered by the loading scene for every close of the consent form, and called at
// once when consent already allows adverts. Main thread.
//
//     QLConsentManagement::AddListenerOnConsentDismissed(&GameAdverts::CreateAdverts);
class GameAdverts {
public:
    // The first call creates the adverts; later calls only pass the consent on.
    static void CreateAdverts();

private:
    static void AddListeners();
};
