/*
 * Watches the count label's text and, when it changes to or from "0", recolours the face and swaps
 * the two badges. A missing label counts as uses left.
 */
#include "ui/UseCountBadge.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr glm::vec4 kGrey{0.45f, 0.45f, 0.45f, 1.0f};
constexpr float kGreyShare = 0.75f;

}  // namespace

void UseCountBadge::Update() {
    const engine::ui::Text* label = count.Get();
    const int empty = label && label->text == "0" ? 1 : 0;
    // empty_ starts at -1, so the first look always gets past this and sets up the badges.
    if (empty == empty_) return;
    engine::ui::Image* picture = face.Get();
    // The original colour is taken only on the first look, before any greying; later the picture
    // may already be grey.
    if (empty_ < 0 && picture) faceColor_ = picture->color;
    empty_ = empty;
    if (picture) {
        // A white channel becomes 0.25 × 1 + 0.75 × 0.45 = 0.5875; the face keeps its own alpha.
        const glm::vec4 grey = glm::mix(faceColor_, kGrey, kGreyShare);
        picture->color = empty ? glm::vec4(glm::vec3(grey), faceColor_.a) : faceColor_;
    }
    if (engine::GameObject* badge = countBadge.Get()) badge->SetActive(!empty);
    if (engine::GameObject* badge = adBadge.Get()) badge->SetActive(empty);
}
