#include "platform/render/ImGuiLayer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <cmath>
#include <filesystem>

#include "platform/log/Log.h"

namespace engine::render {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Rebuilding the atlas takes a moment; only do it when text would look clearly soft.
constexpr float kRebuildRatio = 1.15f;

// Latin with accents, typographic punctuation, arrows, stars, ticks and crosses.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0152, 0x0153, 0x2010, 0x2027, 0x20AC, 0x20AC,
                                0x2190, 0x2193, 0x2605, 0x2606, 0x2713, 0x2717, 0};

}  // namespace

ImGuiLayer::~ImGuiLayer() {
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    if (backendReady_) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

bool ImGuiLayer::Init(std::string& error) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        error = "the ImGui OpenGL backend did not start";
        return false;
    }
    backendReady_ = true;
    return true;
}

void ImGuiLayer::BuildFonts(float uiScale) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    regular_.clear();
    bold_.clear();
    pixelSizes_.clear();
    const bool haveFonts =
        std::filesystem::exists(kRegularFont) && std::filesystem::exists(kBoldFont);
    if (!haveFonts && fontScale_ == 0.0f)
        LogWarn("ui: DejaVu fonts missing (install fonts-dejavu-core); using ImGui's own font");
    for (float reference : kReferenceSizes) {
        const float pixels = std::max(8.0f, std::round(reference * uiScale));
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 1;
        config.PixelSnapH = false;
        if (haveFonts) {
            regular_.push_back(
                io.Fonts->AddFontFromFileTTF(kRegularFont, pixels, &config, kGlyphRanges));
            bold_.push_back(io.Fonts->AddFontFromFileTTF(kBoldFont, pixels, &config, kGlyphRanges));
        } else {
            config.SizePixels = pixels;
            regular_.push_back(io.Fonts->AddFontDefault(&config));
            bold_.push_back(regular_.back());
        }
        pixelSizes_.push_back(pixels);
    }
    io.Fonts->Build();
    if (backendReady_) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    fontScale_ = uiScale;
}

void ImGuiLayer::BeginFrame(glm::vec2 displayPixels, float deltaTime, float uiScale) {
    ImGui::SetCurrentContext(context_);
    const float ratio = fontScale_ > 0.0f ? uiScale / fontScale_ : 0.0f;
    if (fontScale_ == 0.0f || ratio > kRebuildRatio || ratio < 1.0f / kRebuildRatio)
        BuildFonts(uiScale);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(displayPixels.x, displayPixels.y);
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    io.DeltaTime = deltaTime > 0.0f ? deltaTime : 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

ImDrawList* ImGuiLayer::drawList() const {
    return ImGui::GetForegroundDrawList();
}

void ImGuiLayer::EndFrame() {
    FinishFrame();
    RenderFrame();
}

ImDrawData* ImGuiLayer::FinishFrame() {
    ImGui::Render();
    return ImGui::GetDrawData();
}

void ImGuiLayer::RenderFrame() {
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

ImFont* ImGuiLayer::Font(bool bold, float pixels) const {
    const auto& fonts = bold ? bold_ : regular_;
    for (size_t i = 0; i < fonts.size(); ++i)
        if (pixelSizes_[i] >= pixels * 0.95f) return fonts[i];
    return fonts.empty() ? nullptr : fonts.back();
}

}  // namespace engine::render
