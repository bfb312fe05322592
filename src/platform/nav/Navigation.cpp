/*
 * Holds one navmesh and a crowd built on it, answers path and point queries from the mesh, and
 * moves the registered agents from the engine's fixed step. Changing the mesh replaces the crowd,
 * so crowd indices held by agents are reset with it. In a step, agents are sorted into near and
 * far, prepared, moved by the crowd update, then read back; with a far stride above 1, far agents
 * skip the crowd and walk in rotating groups.
 */
#include "platform/nav/Navigation.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/object/GameObject.h"

namespace engine {
namespace {

constexpr int kInitialCrowdCapacity = 64;
constexpr float kCrowdMaxAgentRadius = 1.5f;
constexpr int kStepsBetweenTiering = 15;  // a quarter of a second
constexpr int kMaxFarStride = 16;

// The service's own object: found again through this handle, gone with its world.
Ref<Navigation>& Current() {
    static Ref<Navigation> current;
    return current;
}

}  // namespace

Navigation& Navigation::Get() {
    if (Navigation* nav = Find()) return *nav;
    Engine& engine = CurrentEngine();
    GameObject* object = engine.world.CreateObject("[Navigation]");
    engine.world.DontDestroyOnLoad(object);
    Navigation* nav = object->AddComponent<Navigation>();
    // Naming nav as the listener's owner drops the handler once the component is destroyed, so the
    // captured pointer is not used after that.
    engine.fixedStep.AddListener(nav, [nav](float dt) { nav->Step(dt); });
    Current() = nav;
    return *nav;
}

Navigation* Navigation::Find() {
    Navigation* nav = Current().Get();
    Engine* engine = Engine::Current();
    // The handle can still point to a service of another world or one about to be destroyed; both
    // count as none, and Get then makes a new one.
    if (!nav || !engine || &nav->gameObject().world() != &engine->world) return nullptr;
    return nav->gameObject().IsDestroying() ? nullptr : nav;
}

bool Navigation::UseLevel(const std::string& levelName, const NavGeometry& geometry,
                          const NavMeshSettings& settings) {
    auto mesh = NavMeshCache::Shared().GetOrBuild(levelName, geometry, settings);
    SetNavMesh(mesh);
    return mesh != nullptr;
}

void Navigation::SetNavMesh(std::shared_ptr<const NavMesh> mesh) {
    // Setting the same mesh again keeps the crowd, the far stride and the warning state.
    if (mesh == mesh_) return;
    mesh_ = std::move(mesh);
    warnedNoMesh_ = false;
    SetFarStride(1);  // a level that wants the far walk asks for it with its mesh
    RebuildCrowd(crowd_ ? crowd_->capacity() : kInitialCrowdCapacity);
}

void Navigation::RebuildCrowd(int capacity) {
    // The agents' crowd indices belong to the old crowd, so they are cleared before it goes.
    for (NavAgent* agent : agents_) agent->CrowdReset();
    crowd_.reset();
    if (!mesh_) return;
    crowd_ = std::make_unique<NavCrowd>(mesh_, capacity, kCrowdMaxAgentRadius);
    if (!crowd_->Valid()) crowd_.reset();
}

bool Navigation::WarnIfNoMesh() const {
    if (mesh_) return false;
    if (!warnedNoMesh_) LogWarn("navigation: no navmesh in this level, path queries find nothing");
    warnedNoMesh_ = true;
    return true;
}

std::vector<glm::vec3> Navigation::CalculatePath(const glm::vec3& start, const glm::vec3& end,
                                                 int areaMask) const {
    if (WarnIfNoMesh()) return {};
    return mesh_->FindPath(start, end, areaMask);
}

std::optional<glm::vec3> Navigation::SamplePosition(const glm::vec3& point) const {
    if (!mesh_) return std::nullopt;
    return mesh_->NearestPoint(point);
}

std::optional<glm::vec3> Navigation::MoveAlongSurface(const glm::vec3& from,
                                                      const glm::vec3& to) const {
    if (!mesh_) return std::nullopt;
    return mesh_->MoveAlongSurface(from, to);
}

void Navigation::Register(NavAgent& agent) {
    if (agent.slot_ >= 0) return;
    agent.slot_ = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
}

void Navigation::Unregister(NavAgent& agent) {
    if (agent.slot_ < 0) return;
    if (agent.crowdIndex_ >= 0 && crowd_) crowd_->Remove(agent.crowdIndex_);
    agent.CrowdReset();
    // The last agent fills the freed slot, so removal needs no shifting: taking A out of A, B, C
    // leaves C, B. The agent may itself be the last one, which is why its slot is set to -1 only
    // at the end.
    NavAgent* last = agents_.back();
    agents_[agent.slot_] = last;
    last->slot_ = agent.slot_;
    agents_.pop_back();
    agent.slot_ = -1;
}

void Navigation::SetFarStride(int stride) {
    farStride_ = std::clamp(stride, 1, kMaxFarStride);
    farTurn_ = 0;
}

void Navigation::UpdateTiers() {
    // The counter starts at 0, so the first step sorts the agents at once, and after that every
    // 15th step does.
    if (--stepsUntilTiering_ > 0) return;
    stepsUntilTiering_ = kStepsBetweenTiering;
    const float nearSquared = nearRadius * nearRadius;
    for (NavAgent* agent : agents_) {
        // Without a focus the offset is zero, which counts as near. Height is ignored, and squared
        // lengths avoid a root.
        const glm::vec3 offset = focus_ ? agent->transform().position() - *focus_ : glm::vec3(0);
        const bool far = offset.x * offset.x + offset.z * offset.z > nearSquared;
        // A group is handed out only on the change from near to far. With stride 4, agents turning
        // far get groups 0, 1, 2, 3, 0 and so on, which spreads their work over the steps.
        if (far && !agent->cheapTier_) {
            agent->farGroup_ = nextFarGroup_;
            nextFarGroup_ = (nextFarGroup_ + 1) % farStride_;
        }
        agent->cheapTier_ = far;
    }
}

bool Navigation::WalksFar(const NavAgent& agent) const {
    return farStride_ > 1 && agent.cheapTier_;
}

void Navigation::Step(float dt) {
    if (!crowd_) return;
    // Capacity doubles until all agents fit, so 65 agents on a crowd of 64 give 128.
    if (static_cast<int>(agents_.size()) > crowd_->capacity()) {
        int capacity = crowd_->capacity();
        while (capacity < static_cast<int>(agents_.size())) capacity *= 2;
        RebuildCrowd(capacity);
        if (!crowd_) return;
    }
    UpdateTiers();
    for (NavAgent* agent : agents_) {
        if (!WalksFar(*agent))
            agent->PreStep(*crowd_);
        else if (!agent->walkingFar_ || agent->crowdIndex_ >= 0)  // not out of the crowd yet
            agent->LeaveCrowd(*crowd_);
    }
    crowd_->Update(dt);
    const int turn = farTurn_;
    farTurn_ = (farTurn_ + 1) % farStride_;
    // The group is reduced again because the stride may have shrunk since it was given: group 6
    // under stride 4 walks on turn 2. The longer dt makes up for the skipped steps.
    for (NavAgent* agent : agents_) {
        if (!WalksFar(*agent))
            agent->PostStep(*crowd_, dt);
        else if (agent->farGroup_ % farStride_ == turn)
            agent->FarStep(*mesh_, dt * static_cast<float>(farStride_));
    }
}

void Navigation::StepCrowdOnly(float dt) {
    if (crowd_) crowd_->Update(dt);
}

}  // namespace engine
