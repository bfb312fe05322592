#pragma once
// Dear ImGui used as a 2D drawing kit only: no windows, no widgets, just the foreground draw
// list and the DejaVu fonts, rasterised at sizes that suit the window's UI scale.
#include <future>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/UiFonts.h"

struct ImDrawList;
struct ImDrawData;
struct ImGuiContext;

namespace engine::render {

class ImGuiLayer {
  public:
    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Starts making the fonts for the UI scale the first frame is expected to have, on
    // another thread, so they are ready when the window is. Init waits for them.
    void BuildFontsAhead(float uiScale);
    bool Init(std::string& error);
    // Starts a frame; fonts are rebuilt first when the UI scale changed noticeably.
    void BeginFrame(glm::vec2 displayPixels, float deltaTime, float uiScale);
    ImDrawList* drawList() const;
    void EndFrame();
    // EndFrame in two steps: the finished draw data, then drawing it.
    ImDrawData* FinishFrame();
    void RenderFrame();

    // The font of that weight rasterised nearest above `pixels` (the largest when none is).
    ImFont* Font(bool bold, float pixels) const { return fonts_.Font(bold, pixels); }

    static constexpr auto kReferenceSizes = UiFonts::kReferenceSizes;

  private:
    void UseFonts(UiFonts fonts);
    void UploadFontTexture();

    // What ImGui reads fonts from before the UI's are made: it holds ImGui's own font only
    // while the backend starts.
    ImFontAtlas startAtlas_;
    UiFonts fonts_;
    std::future<UiFonts> fontsAhead_;
    ImGuiContext* context_ = nullptr;
    bool backendReady_ = false;
    unsigned fontTexture_ = 0;
    bool warnedNoDejaVu_ = false;
};

}  // namespace engine::render
