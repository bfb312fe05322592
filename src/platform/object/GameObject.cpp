/*
 * Keeps the object tree: parents own their children and components, and the world holds the roots.
 * Whether an object is active is worked out from its chain of parents, not stored. SetActive and
 * SetParent therefore compare the answer before and after their change and tell the world only
 * when it differs.
 */
#include "platform/object/GameObject.h"

#include "platform/log/Log.h"
#include "platform/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(world), transform_(*this) {}

GameObject::~GameObject() {
    // Marked dead first, so code run by the destructors of children and components already finds
    // it so.
    MarkDead();
    children_.clear();  // children die before their parent's transform goes
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroying_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool nowActive = activeInHierarchy();
    // Under an inactive parent only the object's own flag changes, and the world is not told.
    if (wasActive != nowActive) world_.OnHierarchyActiveChanged(*this, nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    // The owner and the list entry are in place before the world sees the component, and it is
    // registered before being activated.
    world_.Register(c);
    if (activeInHierarchy()) world_.Activate(*c);
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    // Only the root's flag counts, so moving an object under another root can change the answer.
    return root->persistent_;
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    // An empty path ends the recursion: "Arm/Hand" looks for Arm, then Hand, then returns that
    // object.
    if (path.empty()) return const_cast<GameObject*>(this);
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const auto& child : children_) {
        if (child->destroying_ || child->name != head) continue;
        // Siblings may share a name, so when the rest is not found under one, the search goes on
        // with the next.
        if (GameObject* found = child->Find(rest)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_ || destroying_) return;
    // Starting at newParent also catches the object itself. Such a move would make the object own
    // itself through its children.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            LogWarn("SetParent: '{}' cannot become a child of its own descendant", name);
            return;
        }
    }
    const bool wasActive = activeInHierarchy();
    // Read before unlinking, while the old parent still determines them.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    // Between the two parents this local pointer is the object's sole owner.
    std::unique_ptr<GameObject> self = world_.Unlink(*this);
    parent_ = newParent;
    transform_.ParentChanged();
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else
        world_.roots_.push_back(std::move(self));
    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) world_.OnHierarchyActiveChanged(*this, nowActive);
}

}  // namespace engine
