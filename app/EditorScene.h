#pragma once
// The track editor's scene: its camera, carrying the editor controller, and a far fog, so that a
// whole segment shows from the editor's distance. The GUI starts with it.
namespace curbstorm {

class EditorScene {
public:
    static constexpr const char* kName = "Editor";
    static void Build();
};

} // namespace curbstorm
