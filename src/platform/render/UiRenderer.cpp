#include "platform/render/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/IconCanvas.h"
#include "platform/render/IconPainter.h"
#include "platform/render/ImGuiLayer.h"
#include "platform/render/MinimapPainter.h"
#include "platform/render/TransitionPainter.h"
#include "platform/render/UiPainter.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Hit.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Tween.h"

namespace engine::render {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kDisabledAlpha = 0.55f;
// A plain rectangle at least this large (reference pixels) is a panel and gets a shadow.
constexpr float kPanelSize = 150.0f;

// A dark opaque plain panel over the whole screen is a screen's background (the logo, the
// splash, a loading screen); not a dimming overlay, a fade, or a light page such as an ad's.
bool IsScreenBackdrop(const ui::Rect& rect, const ui::Image& image) {
    const glm::vec2 size = rect.size();
    const float brightness = glm::dot(glm::vec3(image.color), glm::vec3(0.3f, 0.59f, 0.11f));
    // Black, or tweened, it is a fade to black.
    if (brightness < 0.02f || image.gameObject().GetComponent<ui::Tween>()) return false;
    return image.color.a > 0.85f && brightness < 0.3f &&
           size.x >= ui::kReferenceResolution.x - 1.0f &&
           size.y >= ui::kReferenceResolution.y - 1.0f && image.type == ui::ImageType::Simple;
}

float ZRotation(const GameObject& object) {
    return glm::roll(object.transform().rotation());
}

}  // namespace

// How an object looks beyond its own fields: faded by its canvas groups, greyed under a
// disabled button, shrunk under a held one, turned with a rotated parent.
struct UiRenderer::Look {
    float alpha = 1.0f;
    bool disabled = false;
    bool hovered = false;
    bool held = false;
    glm::vec2 pressCenter{0.0f};
    float rotation = 0.0f;
    glm::vec2 rotationCenter{0.0f};
};

UiRenderer::Look UiRenderer::LookOf(GameObject& object) const {
    Look look;
    bool groupsInteractable = true;
    for (GameObject* o = &object; o; o = o->parent()) {
        if (auto* group = o->GetComponent<ui::CanvasGroup>()) {
            look.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            groupsInteractable = groupsInteractable && group->interactable;
        }
    }
    if (auto* button = object.GetComponentInParent<ui::Button>()) {
        look.disabled = !button->interactable || !groupsInteractable;
        look.hovered = button->hovered && !look.disabled;
        look.held = button->held && !look.disabled;
        look.pressCenter = scale_.ToPixels(ui::WorldRectOf(button->gameObject())).center();
    }
    // A slider the player cannot drag is a gauge (health, stamina), not a greyed control.
    if (object.GetComponentInParent<ui::Slider>())
        look.disabled = look.disabled || !groupsInteractable;
    for (GameObject* o = &object; o; o = o->parent()) {
        const glm::quat& local = o->transform().localRotation();
        if (std::fabs(local.w) < 0.99999f) {
            look.rotation = ZRotation(object);
            look.rotationCenter = scale_.ToPixels(ui::WorldRectOf(*o)).center();
            break;
        }
    }
    if (look.disabled) look.alpha *= kDisabledAlpha;
    return look;
}

void UiRenderer::Draw(const World& world, const UiScale& scale, ImDrawList* list,
                      const ImGuiLayer& fonts, float realTime, float viewYaw) {
    scale_ = scale;
    fonts_ = &fonts;
    time_ = realTime;
    viewYaw_ = viewYaw;
    pictureCache_.BeginFrame();
    if (coveredSince_.size() > 8) coveredSince_.clear();  // transitions long gone
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    layers_.BeginFrame(
        {atlas.TexID, nullptr, atlas.TexWidth, atlas.TexHeight, atlas.TexPixelsAlpha8});
    target_ = list;
    for (GameObject* object : ui::DrawOrder(world)) {
        UiPainter own(&layers_.Begin(list));
        DrawObject(world, *object, own);
        layers_.End(list);
    }
}

void UiRenderer::DrawObject(const World& world, GameObject& object, UiPainter& painter) {
    const Look look = LookOf(object);
    if (look.alpha <= 0.003f) return;
    ImDrawList* list = painter.list();
    int firstVertex = list->VtxBuffer.Size;
    DrawImage(object, look, painter);
    DrawSlider(object, look, painter);
    DrawToggle(object, look, painter);
    DrawLabel(object, look, painter);
    DrawShine(object, look, painter);
    if (auto* mark = object.GetComponent<ui::ShapeMark>();
        mark && mark->IsEnabled() && ui::MarkerShapes()) {
        const PixelRect rect = scale_.ToPixels(ui::WorldRectOf(object));
        DrawMarkerShape(list, mark->shape, rect.center(),
                        std::min(rect.size().x, rect.size().y) * 0.5f, mark->color, look.alpha);
    }
    if (auto* map = object.GetComponent<ui::Minimap>(); map && map->IsEnabled()) {
        const PixelRect rect = scale_.ToPixels(ui::WorldRectOf(object));
        DrawMinimapBackground(painter, rect, look.alpha);
        // The disc and its rim stand still while the marks between them move with every
        // step: drawn apart, the disc and the rim stay finished pictures, and each mark is a
        // picture of its own that moves, unless the whole map is pressed or turned (Reshape
        // works on one list; the marks are then drawn as shapes).
        Reshape(list, firstVertex, look);
        layers_.End(target_);
        layers_.Begin(target_);
        firstVertex = 0;
        const bool still = !look.held && look.rotation == 0.0f;
        DrawMinimapMarks(painter, *fonts_, pictures_, world, *map, rect, viewYaw_, look.alpha,
                         &pictureCache_, still ? &layers_ : nullptr, target_);
        Reshape(list, firstVertex, look);
        layers_.End(target_);
        layers_.Begin(target_);
        DrawMinimapRim(painter, rect, look.alpha);
    }
    Reshape(list, firstVertex, look);
    if (auto* transition = object.GetComponent<ui::ScreenTransition>())
        DrawTransition(painter, transition->request.profile, TransitionCover(*transition),
                       scale_.windowPixels(), look.alpha);
}

void UiRenderer::DrawImage(GameObject& object, const Look& look, UiPainter& painter) {
    auto* image = object.GetComponent<ui::Image>();
    if (!image || !image->IsEnabled()) return;
    // Sliders, toggles and transitions draw their whole look themselves.
    if (object.GetComponent<ui::Slider>() || object.GetComponent<ui::Toggle>() ||
        object.GetComponent<ui::ScreenTransition>())
        return;
    const ui::Rect reference = ui::WorldRectOf(object);
    const bool isFace = object.GetComponent<ui::Button>() != nullptr;
    glm::vec4 color = image->color;
    if (look.disabled)
        color = Desaturate(color, 0.75f);
    else if (look.held)
        color = Shade(color, 0.86f);
    else if (look.hovered)
        color = TowardWhite(color, 0.14f);
    const bool filled = image->type == ui::ImageType::Filled;
    const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);

    if (!image->sprite.empty()) {
        PixelRect rect = scale_.ToPixels(reference);
        ImDrawList* list = painter.list();
        const bool clip = filled && image->fillMethod != ui::FillMethod::Radial360;
        if (clip) {
            PixelRect shown = rect;
            if (image->fillMethod == ui::FillMethod::Horizontal)
                shown.max.x = rect.min.x + rect.size().x * fill;
            else
                shown.min.y = rect.max.y - rect.size().y * fill;
            list->PushClipRect({shown.min.x, shown.min.y}, {shown.max.x, shown.max.y}, true);
        }
        // No picture cache here: a picture that stands still is kept whole with its object.
        DrawSprite(list, *fonts_, pictures_, image->sprite, rect, color, look.alpha, isFace);
        if (clip) list->PopClipRect();
        // A radial fill on a picture is a cooldown: the part still to come is shaded over.
        if (filled && image->fillMethod == ui::FillMethod::Radial360 && fill < 1.0f)
            painter.Pie(rect, fill, 1.0f, {0.0f, 0.0f, 0.0f, 0.6f}, look.alpha, true);
        return;
    }

    PixelRect rect = scale_.ToPixelsBleeding(reference);
    const float radius = scale_.ToPixels(image->cornerRadius);
    if (filled && image->fillMethod == ui::FillMethod::Radial360) {
        painter.Pie(rect, 0.0f, fill, color, look.alpha);
        return;
    }
    if (filled) {
        if (fill <= 0.0f) return;
        if (image->fillMethod == ui::FillMethod::Horizontal)
            rect.max.x = rect.min.x + rect.size().x * fill;
        else
            rect.min.y = rect.max.y - rect.size().y * fill;
    }
    const glm::vec2 size = reference.size();
    if (IsScreenBackdrop(reference, *image))
        painter.Backdrop(rect, color, look.alpha);
    else if (isFace)
        painter.ButtonFace(rect, color, radius, look.alpha, look.held);
    else if (radius > 0.0f && std::min(size.x, size.y) >= kPanelSize && color.a > 0.8f)
        painter.Panel(rect, color, radius, look.alpha);
    else
        painter.RoundRect(rect, color, radius, look.alpha);
}

void UiRenderer::DrawSlider(GameObject& object, const Look& look, UiPainter& painter) {
    auto* slider = object.GetComponent<ui::Slider>();
    if (!slider || !slider->IsEnabled()) return;
    const PixelRect rect = scale_.ToPixels(ui::WorldRectOf(object));
    const float h = rect.size().y;
    const auto* image = object.GetComponent<ui::Image>();
    const glm::vec4 trackColor = image ? image->color : ui::Theme::kPanelLight;
    // The track, sunk a little, then the fill inset in it.
    painter.RoundRect({rect.min + glm::vec2(0, h * 0.08f), rect.max + glm::vec2(0, h * 0.08f)},
                      {0, 0, 0, 0.4f}, h, look.alpha);
    painter.RoundRect(rect, Shade(trackColor, 0.75f), h, look.alpha);
    const float inset = std::max(2.0f, h * 0.14f);
    const float t = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
    const glm::vec4 fill = look.disabled ? Desaturate(slider->fillColor, 0.75f) : slider->fillColor;
    const PixelRect inner{rect.min + glm::vec2(inset), rect.max - glm::vec2(inset)};
    const float x = inner.min.x + inner.size().x * t;
    if (t > 0.0f) {
        const PixelRect filled{inner.min, {std::max(x, inner.min.x + inner.size().y), inner.max.y}};
        painter.RoundRect(filled, fill, h, look.alpha);
        painter.RoundRect(
            {filled.min + glm::vec2(inner.size().y * 0.3f, 0.0f),
             {filled.max.x - inner.size().y * 0.3f, filled.min.y + inner.size().y * 0.4f}},
            {1, 1, 1, 0.25f}, h, look.alpha);
    }
    // Only a slider the player can drag has a handle; a health bar has none.
    if (!slider->interactable) return;
    const float knob = h * 0.75f;
    const float y = rect.center().y;
    ImDrawList* list = painter.list();
    list->AddCircleFilled({x, y + h * 0.1f}, knob, ToImColor({0, 0, 0, 1}, look.alpha * 0.35f), 32);
    list->AddCircleFilled({x, y}, knob, ToImColor(ui::Theme::kText, look.alpha), 32);
    list->AddCircle({x, y}, knob * 0.72f, ToImColor(fill, look.alpha), 32,
                    std::max(2.0f, knob * 0.22f));
}

void UiRenderer::DrawToggle(GameObject& object, const Look& look, UiPainter& painter) {
    auto* toggle = object.GetComponent<ui::Toggle>();
    if (!toggle || !toggle->IsEnabled()) return;
    const PixelRect rect = scale_.ToPixels(ui::WorldRectOf(object));
    const glm::vec2 size = rect.size();
    const glm::vec4 on = look.disabled ? Desaturate(ui::Theme::kButtonSecondary, 0.75f)
                                       : ui::Theme::kButtonSecondary;
    const glm::vec4 off{0.42f, 0.38f, 0.34f, 1.0f};
    ImDrawList* list = painter.list();
    if (size.x > size.y * 1.5f) {
        // A sliding switch: a pill with a round knob at its on or off end.
        const float h = size.y;
        const float w = std::min(size.x, h * 2.1f);
        const PixelRect pill{{rect.center().x - w * 0.5f, rect.min.y},
                             {rect.center().x + w * 0.5f, rect.max.y}};
        painter.RoundRect({pill.min + glm::vec2(0, h * 0.06f), pill.max + glm::vec2(0, h * 0.06f)},
                          {0, 0, 0, 0.35f}, h, look.alpha);
        painter.RoundRect(pill, toggle->isOn() ? on : off, h, look.alpha);
        const float r = h * 0.4f;
        const float x = toggle->isOn() ? pill.max.x - h * 0.5f : pill.min.x + h * 0.5f;
        list->AddCircleFilled({x, rect.center().y}, r, ToImColor(ui::Theme::kText, look.alpha), 32);
        return;
    }
    // A check box.
    const float side = std::min(size.x, size.y);
    const PixelRect box{rect.center() - glm::vec2(side * 0.5f),
                        rect.center() + glm::vec2(side * 0.5f)};
    painter.ButtonFace(box, toggle->isOn() ? on : off, side * 0.22f, look.alpha, false);
    if (toggle->isOn()) {
        IconCanvas canvas(list, box, glm::vec4(1.0f), look.alpha);
        DrawTick(canvas, glm::vec3(1.0f));
    }
}

void UiRenderer::DrawLabel(GameObject& object, const Look& look, UiPainter& painter) {
    auto* text = object.GetComponent<ui::Text>();
    if (!text || !text->IsEnabled() || text->text.empty()) return;
    // Labels grow and shrink with tweened panels, as their boxes do.
    const glm::vec3 tweened = object.transform().lossyScale();
    const float grow = std::min(std::fabs(tweened.x), std::fabs(tweened.y));
    if (grow < 0.05f) return;
    TextStyle style;
    style.pixels = scale_.ToPixels(text->fontSize) * grow * textScale_;
    style.bold = text->bold;
    style.align = text->alignment;
    style.color = text->color;
    style.alpha = look.alpha;
    style.outline = text->outline;
    DrawText(painter.list(), *fonts_, text->text, scale_.ToPixels(ui::WorldRectOf(object)), style);
}

void UiRenderer::DrawShine(GameObject& object, const Look& look, UiPainter& painter) {
    auto* shine = object.GetComponent<ui::Shine>();
    if (!shine || !shine->IsEnabled() || !shine->shining || look.disabled) return;
    const PixelRect rect = scale_.ToPixels(ui::WorldRectOf(object));
    const float period = std::max(shine->period, 0.2f);
    // The sweep takes the first 40% of each period; the rest is a pause.
    const float t = std::fmod(time_, period) / period / 0.4f;
    if (t > 1.0f) return;
    const float width = std::max(rect.size().x * 0.35f, rect.size().y * 0.6f);
    const float span = rect.size().x + width + rect.size().y;
    const float x = rect.min.x - width * 0.5f - rect.size().y * 0.5f + span * t;
    painter.Band(rect, x, width, {1.0f, 1.0f, 0.95f, 1.0f}, look.alpha * 0.45f);
}

float UiRenderer::TransitionCover(const ui::ScreenTransition& transition) {
    if (!transition.covered()) {
        coveredSince_.erase(&transition);
        return transition.progress();
    }
    const auto [it, first] = coveredSince_.emplace(&transition, time_);
    const float hold = std::max(transition.request.removeAfter, 0.01f);
    // Hold fully covered for the first part, so the new screen's first frame is hidden.
    const float t = std::clamp((time_ - it->second) / hold, 0.0f, 1.0f);
    return t < 0.3f ? 1.0f : 1.0f - (t - 0.3f) / 0.7f;
}

void UiRenderer::Reshape(ImDrawList* list, int firstVertex, const Look& look) const {
    const bool pressed = look.held;
    const bool turned = std::fabs(look.rotation) > 1e-4f;
    if (!pressed && !turned) return;
    const float c = std::cos(-look.rotation), s = std::sin(-look.rotation);
    for (int i = firstVertex; i < list->VtxBuffer.Size; ++i) {
        ImVec2& p = list->VtxBuffer[i].pos;
        glm::vec2 v{p.x, p.y};
        if (pressed) v = look.pressCenter + (v - look.pressCenter) * kPressedScale;
        if (turned) {
            const glm::vec2 d = v - look.rotationCenter;
            v = look.rotationCenter + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
        }
        p = ImVec2(v.x, v.y);
    }
}

}  // namespace engine::render
