#pragma once
// Hands the frame's Input to Dear ImGui: window size, pointer (from the top left), buttons,
// wheel, keys and typed text. A press and release within one frame still count as a click.
namespace engine {

class GuiInput {
public:
    static void MapKeys();
    static void Feed(int windowWidth, int windowHeight);
    static void MousePosition(float& x, float& y);
};

} // namespace engine
