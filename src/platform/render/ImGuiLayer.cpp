#include "platform/render/ImGuiLayer.h"

#include <GL/glew.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <utility>

#include "platform/log/Log.h"

namespace engine::render {
namespace {

// Rebuilding the atlas takes a moment; only do it when text would look clearly soft.
constexpr float kRebuildRatio = 1.15f;

bool CloseEnough(float builtScale, float uiScale) {
    const float ratio = uiScale / builtScale;
    return builtScale > 0.0f && ratio <= kRebuildRatio && ratio >= 1.0f / kRebuildRatio;
}

}  // namespace

ImGuiLayer::~ImGuiLayer() {
    if (fontsAhead_.valid()) fontsAhead_.wait();
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
    if (backendReady_) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

void ImGuiLayer::BuildFontsAhead(float uiScale) {
    if (context_ || fontsAhead_.valid()) return;
    fontsAhead_ = std::async(std::launch::async, UiFonts::Build, uiScale);
}

bool ImGuiLayer::Init(std::string& error) {
    IMGUI_CHECKVERSION();
    // Fonts made ahead are finished before ImGui has a context: nothing the other thread
    // touched is shared with the frames.
    UiFonts ahead = fontsAhead_.valid() ? fontsAhead_.get() : UiFonts{};
    context_ = ImGui::CreateContext(&startAtlas_);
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
    // uploaded as alpha instead (UploadFontTexture), and ImGui's own font it starts with
    // is dropped at once.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    startAtlas_.Clear();
    if (ahead.built()) UseFonts(std::move(ahead));
    return true;
}

void ImGuiLayer::UseFonts(UiFonts fonts) {
    if (!fonts.dejaVu && !warnedNoDejaVu_) {
        warnedNoDejaVu_ = true;
        LogWarn("ui: DejaVu fonts missing (install fonts-dejavu-core); using ImGui's own font");
    }
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts = fonts.atlas.get();
    fonts_ = std::move(fonts);
    LogDebug("ui: fonts at {} pixels a UI unit: a {}x{} atlas", fonts_.scale, io.Fonts->TexWidth,
             io.Fonts->TexHeight);
    if (backendReady_) UploadFontTexture();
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

void ImGuiLayer::BeginFrame(glm::vec2 displayPixels, float deltaTime, float uiScale) {
    ImGui::SetCurrentContext(context_);
    if (!CloseEnough(fonts_.scale, uiScale)) {
        // ImGui reads no freed atlas while the old fonts make way for the new.
        ImGui::GetIO().Fonts = &startAtlas_;
        fonts_ = UiFonts{};
        UseFonts(UiFonts::Build(uiScale));
    }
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

}  // namespace engine::render
