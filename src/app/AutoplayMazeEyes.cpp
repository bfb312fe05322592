#include "app/AutoplayMazeEyes.h"

#include <algorithm>
#include <cmath>

#include "app/AutoplayEyes.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/nav/Navigation.h"
#include "platform/object/GameObject.h"
#include "platform/render/DrawnObjects.h"
#include "platform/scene/World.h"

namespace app {
namespace {

constexpr const char* kLion = "Lion";
constexpr const char* kBall = "Ball";
constexpr const char* kHole = "Hole";
constexpr const char* kFrame = "GateFrame";
constexpr const char* kBars = "GateBars";
constexpr const char* kStar = "GoalStar";
constexpr const char* kFloor = "MazeFloor";
constexpr int kMostStages = 4;        // the HUD's row of balls
constexpr size_t kExploreTries = 24;  // unseen squares, nearest first, tried for a way there
constexpr float kInHole = 0.6f;       // metres: a ball this near a hole's middle lies in it
constexpr float kOnGuide = 2.0f;      // metres from the guide line that a door it runs through is
constexpr float kAtStar = 0.7f;       // metres from the star: the lion stands on the end point
constexpr double kRethink = 0.5;      // game seconds between workings-out of the stage's pieces
constexpr float kBarsShut = 0.5f;     // a door's bars drawn narrower than this have slid away

bool IsPiece(const std::string& model) {
    return model == kBall || model == kHole || model == kFrame || model == kBars ||
           model == kStar || model == kFloor;
}

bool InView(const glm::vec3& point) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const glm::vec3 p = camera->WorldToScreenPoint(point, {1.0f, 1.0f});
    return p.z > 0.0f && p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

float RouteLength(const std::vector<glm::vec3>& route) {
    float length = 0.0f;
    for (size_t i = 1; i < route.size(); ++i) length += glm::distance(route[i - 1], route[i]);
    return length;
}

// The ball shown in a hole is dark while the hole is empty and takes the ball's colour once
// one has gone in.
bool Bright(const glm::vec4& tint) {
    return std::max({tint.r, tint.g, tint.b}) > 0.5f;
}

// How far along the line its point nearest to `at` lies, and how far off the line `at` is.
std::pair<float, float> AlongLine(const std::vector<glm::vec3>& line, const glm::vec3& at) {
    float best = 1e9f, bestAlong = 0.0f, along = 0.0f;
    for (size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 a(line[i - 1].x, line[i - 1].z), b(line[i].x, line[i].z), p(at.x, at.z);
        const glm::vec2 ab = b - a;
        const float span = glm::length(ab);
        const float t =
            span > 1e-4f ? std::clamp(glm::dot(p - a, ab) / (span * span), 0.0f, 1.0f) : 0.0f;
        const float off = glm::length(a + ab * t - p);
        if (off < best) {
            best = off;
            bestAlong = along + span * t;
        }
        along += span;
    }
    return {bestAlong, best};
}

// The guide line: the line drawn from the lion's feet (empty while the player has it off).
std::vector<glm::vec3> GuideLine(engine::Engine& engine, const glm::vec3& lion) {
    std::vector<glm::vec3> guide;
    float nearest = 3.0f;
    for (engine::render::DrawnLine& line : engine::render::DrawnLines(engine.world))
        if (const float gap = Flat(line.points.front(), lion); gap < nearest) {
            nearest = gap;
            guide = std::move(line.points);
        }
    return guide;
}

}  // namespace

bool RouteCrossesDoor(const std::vector<glm::vec3>& route, const SeenPiece& frame) {
    const glm::vec3 across = frame.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 along = frame.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const float halfWidth = frame.size.x * frame.scale.x * 0.5f;
    for (size_t i = 1; i < route.size(); ++i) {
        const float za = glm::dot(route[i - 1] - frame.at, across);
        const float zb = glm::dot(route[i] - frame.at, across);
        if ((za > 0.0f) == (zb > 0.0f)) continue;
        const float t = za / (za - zb);
        const glm::vec3 crossing = route[i - 1] + (route[i] - route[i - 1]) * t;
        if (std::fabs(glm::dot(crossing - frame.at, along)) < halfWidth) return true;
    }
    return false;
}

MazeView MazeEyes::Look(engine::Engine& engine) {
    MazeView view;
    engine::GameObject* lion = nullptr;
    Remember(engine, lion);
    view.lion = lion;
    if (!lion) {
        view.over = true;
        return view;
    }
    const glm::vec3 at = lion->transform().position();
    const std::vector<glm::vec3> guide = GuideLine(engine, at);
    const std::vector<const SeenPiece*> shut = ShutDoors();
    const bool rethink = engine.time.time() - choseAt_ > kRethink;
    if (rethink) {
        choseAt_ = engine.time.time();
        MarkSeenGround();
        ChooseStage(at, shut);
    }
    for (const SeenPiece& piece : pieces_) {
        if (ball_ && piece.object.Get() == ball_.Get()) view.ball = piece.at;
        if (hole_ && piece.object.Get() == hole_.Get()) view.hole = piece.at;
    }
    view.door = NextDoor(shut, guide, at);
    if (view.door && StageBallIn(engine)) {
        view.ball.reset();  // its ball is in: the door wants walking into
        return view;
    }
    if (view.door && !(view.ball && view.hole)) {
        // The door is shut and what opens it has not been seen: look round for it.
        if (rethink) Explore(at, shut);
        if (explore_) {
            view.door.reset();
            view.end = explore_;
        }
        return view;
    }
    if (view.door) return view;
    for (const SeenPiece& piece : pieces_)
        if (piece.model == kStar) {
            view.end = piece.at;
            view.over = !view.ball && Flat(piece.at, at) < kAtStar;
        }
    if (!view.end && !guide.empty()) view.end = guide.back();  // the way out, not yet in view
    return view;
}

// More ticks on the HUD's row of balls than doors seen open: the shut door's ball is in.
bool MazeEyes::StageBallIn(engine::Engine& engine) const {
    int ticks = 0;
    for (int i = 1; i <= kMostStages; ++i)
        if (Shown(engine.world, "Canvas/MazeUI/Stage" + std::to_string(i) + "/Done")) ++ticks;
    int open = 0;
    for (const SeenPiece& piece : pieces_)
        if (piece.model == kFrame) ++open;
    open -= static_cast<int>(ShutDoors().size());
    return ticks > open;
}

void MazeEyes::MarkSeenGround() {
    if (seenGround_.empty()) {
        for (const SeenPiece& piece : pieces_)
            if (piece.model == kFloor) {
                const float side = std::max(piece.size.x * piece.scale.x, 1.0f);
                squares_ = std::max(1, static_cast<int>(std::ceil(side / square_)));
                floorMin_ = glm::vec2(piece.at.x, piece.at.z) - glm::vec2(side * 0.5f);
                seenGround_.assign(static_cast<size_t>(squares_ * squares_), false);
            }
        if (seenGround_.empty()) return;
    }
    for (int row = 0; row < squares_; ++row)
        for (int col = 0; col < squares_; ++col) {
            const size_t i = static_cast<size_t>(row * squares_ + col);
            if (seenGround_[i]) continue;
            const glm::vec3 middle{floorMin_.x + (col + 0.5f) * square_, 0.0f,
                                   floorMin_.y + (row + 0.5f) * square_};
            if (InView(middle)) seenGround_[i] = true;
        }
}

// The nearest square of floor not yet seen that the lion can walk to without passing a shut
// door; nullopt once there is none.
void MazeEyes::Explore(const glm::vec3& lion, const std::vector<const SeenPiece*>& shut) {
    if (exploreSquare_ >= 0 && !seenGround_[static_cast<size_t>(exploreSquare_)]) return;
    explore_.reset();
    exploreSquare_ = -1;
    const engine::Navigation* nav = engine::Navigation::Find();
    if (!nav || seenGround_.empty()) return;
    std::vector<std::pair<int, glm::vec3>> unseen;
    for (int row = 0; row < squares_; ++row)
        for (int col = 0; col < squares_; ++col)
            if (!seenGround_[static_cast<size_t>(row * squares_ + col)])
                unseen.push_back({row * squares_ + col,
                                  {floorMin_.x + (col + 0.5f) * square_, lion.y,
                                   floorMin_.y + (row + 0.5f) * square_}});
    std::sort(unseen.begin(), unseen.end(), [&](const auto& a, const auto& b) {
        return Flat(a.second, lion) < Flat(b.second, lion);
    });
    float best = 1e9f;
    for (size_t i = 0; i < unseen.size() && i < kExploreTries; ++i) {
        const std::vector<glm::vec3> route = nav->CalculatePath(lion, unseen[i].second);
        if (route.empty() || Flat(route.back(), unseen[i].second) > square_) continue;
        bool blocked = false;
        for (const SeenPiece* door : shut) blocked = blocked || RouteCrossesDoor(route, *door);
        if (!blocked && RouteLength(route) < best) {
            best = RouteLength(route);
            explore_ = route.back();
            exploreSquare_ = unseen[i].first;
        }
    }
}

// What is drawn inside the camera's view now is remembered where it was seen; a piece that is
// no longer drawn at all (a sunk ball) is forgotten.
void MazeEyes::Remember(engine::Engine& engine, engine::GameObject*& lion) {
    std::erase_if(pieces_, [](const SeenPiece& piece) { return !piece.object; });
    for (engine::render::DrawnMesh& drawn : engine::render::DrawnMeshes(engine.world)) {
        if (drawn.model == kLion) {
            if (!lion) lion = drawn.object;
            continue;
        }
        // The floor is under the lion's feet, always in view.
        if (!IsPiece(drawn.model) || (drawn.model != kFloor && !InView(drawn.position))) continue;
        auto known = std::find_if(pieces_.begin(), pieces_.end(), [&](const SeenPiece& piece) {
            return piece.object.Get() == drawn.object;
        });
        if (known == pieces_.end()) {
            pieces_.push_back({drawn.object, std::move(drawn.model)});
            known = pieces_.end() - 1;
        }
        known->at = drawn.position;
        known->rotation = drawn.rotation;
        known->scale = drawn.scale;
        known->size = drawn.size;
        known->tint = drawn.tint;
    }
}

// Door frames whose bars still stand across the doorway (or have not been seen yet).
std::vector<const SeenPiece*> MazeEyes::ShutDoors() const {
    std::vector<const SeenPiece*> shut;
    for (const SeenPiece& frame : pieces_) {
        if (frame.model != kFrame) continue;
        const float reach = frame.size.x * 0.5f + 0.5f;
        bool open = false;
        for (const SeenPiece& bars : pieces_)
            if (bars.model == kBars && Flat(bars.at, frame.at) < reach &&
                std::min(bars.scale.x, bars.scale.z) < kBarsShut)
                open = true;
        if (!open) shut.push_back(&frame);
    }
    return shut;
}

// The first shut door on the guide line's way out; without a guide line, the nearest one.
std::optional<glm::vec3> MazeEyes::NextDoor(const std::vector<const SeenPiece*>& shut,
                                            const std::vector<glm::vec3>& guide,
                                            const glm::vec3& lion) const {
    std::optional<glm::vec3> next;
    float first = 1e9f;
    for (const SeenPiece* door : shut) {
        const auto [along, off] =
            guide.size() >= 2 ? AlongLine(guide, door->at) : std::pair{Flat(door->at, lion), 0.0f};
        if (off < kOnGuide && along < first) {
            first = along;
            next = door->at;
        }
    }
    return next;
}

// The stage's ball is the one still out that the lion can walk to without passing a shut
// door; its hole is the empty one nearest to it on the same side.
void MazeEyes::ChooseStage(const glm::vec3& lion, const std::vector<const SeenPiece*>& shut) {
    const engine::Navigation* nav = engine::Navigation::Find();
    if (!nav) return;
    auto reachable = [&](const glm::vec3& to, float& length) {
        const std::vector<glm::vec3> route = nav->CalculatePath(lion, to);
        if (route.empty()) return false;
        for (const SeenPiece* door : shut)
            if (RouteCrossesDoor(route, *door)) return false;
        length = RouteLength(route);
        return true;
    };
    auto inHole = [&](const SeenPiece& ball) {
        for (const SeenPiece& hole : pieces_)
            if (hole.model == kHole && Flat(hole.at, ball.at) < kInHole) return true;
        return false;
    };
    const SeenPiece* ball = nullptr;
    float best = 1e9f;
    for (const SeenPiece& piece : pieces_) {
        float length = 0.0f;
        if (piece.model == kBall && !inHole(piece) && reachable(piece.at, length) &&
            length < best) {
            best = length;
            ball = &piece;
        }
    }
    ball_ = ball ? ball->object : engine::Ref<engine::GameObject>();
    if (!ball) return;  // sunk (or not seen yet): the hole chosen last stays
    auto empty = [&](const SeenPiece& hole) {
        for (const SeenPiece& inside : pieces_)
            if (inside.model == kBall && Flat(inside.at, hole.at) < kInHole && Bright(inside.tint))
                return false;
        return true;
    };
    const SeenPiece* hole = nullptr;
    best = 1e9f;
    for (const SeenPiece& piece : pieces_) {
        float length = 0.0f;
        if (piece.model == kHole && empty(piece) && Flat(piece.at, ball->at) < best &&
            reachable(piece.at, length)) {
            best = Flat(piece.at, ball->at);
            hole = &piece;
        }
    }
    if (hole) hole_ = hole->object;
}

}  // namespace app
