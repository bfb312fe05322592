#pragma once
// Dear ImGui used as a 2D drawing kit only: no windows, no widgets, just the foreground draw
// list and the DejaVu fonts, rasterised at sizes that suit the window's UI scale.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct ImDrawList;
struct ImDrawData;
struct ImFont;
struct ImGuiContext;

namespace engine::render {

class ImGuiLayer {
  public:
    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    bool Init(std::string& error);
    // Starts a frame; fonts are rebuilt first when the UI scale changed noticeably.
    void BeginFrame(glm::vec2 displayPixels, float deltaTime, float uiScale);
    ImDrawList* drawList() const;
    void EndFrame();
    // EndFrame in two steps: the finished draw data, then drawing it.
    ImDrawData* FinishFrame();
    void RenderFrame();

    // The font of that weight rasterised nearest above `pixels` (the largest when none is).
    ImFont* Font(bool bold, float pixels) const;

    static constexpr std::array<float, 5> kReferenceSizes{22.0f, 36.0f, 56.0f, 84.0f, 124.0f};

  private:
    void BuildFonts(float uiScale);
    void UploadFontTexture();

    ImGuiContext* context_ = nullptr;
    bool backendReady_ = false;
    unsigned fontTexture_ = 0;
    float fontScale_ = 0.0f;
    std::vector<ImFont*> regular_, bold_;
    std::vector<float> pixelSizes_;
};

}  // namespace engine::render
