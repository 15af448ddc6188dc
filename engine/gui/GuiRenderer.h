#pragma once
// Draws Dear ImGui's lists over the frame with GL ES 3.0: one program, one buffer pair, the font
// texture; blending on, depth and culling off, scissor per command.
struct ImDrawData;

namespace engine {

class GuiRenderer {
public:
    GuiRenderer();
    GuiRenderer(const GuiRenderer&) = delete;
    GuiRenderer& operator=(const GuiRenderer&) = delete;
    ~GuiRenderer();

    bool Ready() const { return program_ != 0; }
    void Draw(const ImDrawData& data, int windowWidth, int windowHeight);

private:
    void MakeFontTexture();
    void SetState(int windowWidth, int windowHeight);

    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned vertexArray_ = 0;
    unsigned fontTexture_ = 0;
    int projection_ = -1;
};

} // namespace engine
