#include "platform/render/ImGuiLayer.h"

#include <GL/glew.h>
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
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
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
    // The backend's shader and buffers now. It would make them on the first frame, with a
    // copy of the font atlas at four bytes a texel, on the CPU and in GL; the atlas is
    // uploaded here as alpha instead (UploadFontTexture), so that copy is dropped at once.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts->Clear();
    return true;
}

// One byte a texel, read as white with that alpha: what the backend's RGBA copy holds, in a
// quarter of the memory. The alpha stays on the CPU too, for the UI's cached layers.
void ImGuiLayer::UploadFontTexture() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* alpha = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&alpha, &width, &height);
    if (!fontTexture_) glGenTextures(1, &fontTexture_);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint white[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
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
    // The atlas keeps a copy of the face's file for every size; the glyphs are made now.
    io.Fonts->ClearInputData();
    LogDebug("ui: fonts at {} pixels a UI unit: a {}x{} atlas", uiScale, io.Fonts->TexWidth,
             io.Fonts->TexHeight);
    if (backendReady_) UploadFontTexture();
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
