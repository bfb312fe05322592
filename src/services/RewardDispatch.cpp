/*
 * Turns the reason of an earned advertisement into a grant and runs it between optional pop-ups.
 * Owners register their grants in one process-wide map and hold a Connection that takes the entry
 * out again. Dispatch goes from the reason to a table row, then from the row's grant key to the
 * map entry. An entry's id tells a newer registration from an older one, and its life token stops
 * a grant whose owner has gone.
 */
#include "services/RewardDispatch.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"

namespace services {
namespace {

// The life token counts only when owned is true; an entry without an owner is live as long as it
// has a grant.
struct Entry {
    RewardDispatch::Grant grant;
    bool owned = false;
    std::weak_ptr<engine::LifeToken> life;  // the owner's, when owned
    std::uint64_t id = 0;
    std::string owner;
};

// Never destroyed, so a connection released during program exit still finds it.
std::map<std::string, Entry>& Entries() {
    static auto* entries = new std::map<std::string, Entry>();
    return *entries;
}

// The first id is 1, which leaves 0 free to mark a Connection that holds nothing.
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

// An entry can outlast its owner in the map until something erases it, so finding a key is not
// enough and readers test this too.
bool Live(const Entry& entry) {
    if (!entry.grant) return false;
    if (!entry.owned) return true;
    auto life = entry.life.lock();
    return life && life->alive;
}

// The reward pop-ups belong to the scene's PopUpScript; a scene without one shows none.
void OpenPopUp(const char* operation) {
    if (!operation) return;
    const std::string qualified = std::string("PopUpScript.") + operation;
    // Called by name through the registry, so this code needs no PopUpScript header. A failed call
    // is only logged and does not hold up the grant.
    const engine::CallResult result = engine::Registry::Get().Call(qualified, {}, engine::world());
    if (!result.ok) engine::LogInfo("reward pop-up {} skipped: {}", qualified, result.error);
}

}  // namespace

// The source's id becomes 0, so its destructor does not remove the entry that has just changed
// hands.
RewardDispatch::Connection::Connection(Connection&& other) noexcept
    : key_(std::move(other.key_)), id_(std::exchange(other.id_, 0)) {}

RewardDispatch::Connection& RewardDispatch::Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Releases the entry held so far, which nobody else would remove. If the same key was just
        // connected again, say id 4 replaced by id 5, Disconnect finds 5 in the map and leaves the
        // new entry alone. The self-assignment test above keeps an object from dropping its own
        // entry.
        Disconnect();
        key_ = std::move(other.key_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void RewardDispatch::Connection::Disconnect() {
    if (id_ == 0) return;
    auto it = Entries().find(key_);
    if (it != Entries().end() && it->second.id == id_) Entries().erase(it);
    id_ = 0;
}

bool RewardDispatch::Connection::connected() const {
    auto it = Entries().find(key_);
    return id_ != 0 && it != Entries().end() && it->second.id == id_ && Live(it->second);
}

RewardDispatch::Connection RewardDispatch::Connect(const engine::Component& owner,
                                                   const std::string& grantKey, Grant grant) {
    if (!IsGrantKey(grantKey)) {
        engine::LogError("reward grant \"{}\" of {}: no reason of the table grants through it",
                         grantKey, owner.TypeName());
        return {};
    }
    const std::uint64_t id = NextId();
    // Overwrites an earlier entry of the key; the Connection to that one stays with its holder,
    // but its id no longer matches.
    Entries()[grantKey] = Entry{std::move(grant), true, owner.Life(), id,
                                owner.TypeName() + " on " + owner.gameObject().name};
    return Connection(grantKey, id);
}

RewardDispatch::Grant RewardDispatch::Connect(const std::string& grantKey, Grant grant) {
    // For a new key operator[] first creates an empty entry, so previous has no grant and an empty
    // function is returned.
    Entry previous =
        std::exchange(Entries()[grantKey], Entry{std::move(grant), false, {}, NextId(), "test"});
    if (!previous.owned || !previous.grant) return previous.grant;
    // Outside its Entry the grant would lose the life check, so the returned function carries the
    // token and tests it on each call.
    return [life = previous.life, inner = std::move(previous.grant)](int argument) {
        if (auto token = life.lock(); token && token->alive) inner(argument);
    };
}

void RewardDispatch::Disconnect(const std::string& grantKey) {
    // Erases without comparing ids, whoever connected the key; a Connection still held for it then
    // finds nothing to remove.
    Entries().erase(grantKey);
}

bool RewardDispatch::IsConnected(const std::string& grantKey) {
    auto it = Entries().find(grantKey);
    return it != Entries().end() && Live(it->second);
}

std::vector<RewardDispatch::Connected> RewardDispatch::Connections() {
    std::vector<Connected> out;
    for (const auto& [key, entry] : Entries())
        if (Live(entry)) out.push_back({key, entry.owner});
    return out;
}

void RewardDispatch::Clear() {
    Entries().clear();
}

bool RewardDispatch::IsGrantKey(const std::string& grantKey) {
    // Compares grant keys, not reasons: "Store" is a reason but no grant key, because its row
    // grants through "MenuRewarded100Coins".
    for (const Row& row : Table())
        if (grantKey == row.grantKey) return true;
    return false;
}

const std::vector<RewardDispatch::Row>& RewardDispatch::Table() {
    // Columns follow Row: reason, grant key, pop-up before, pop-up after, saved flag. Dispatch
    // stops at the first match, so a second row with the same reason would never run.
    static const std::vector<Row> table{
        {"MenuRewarded100Coins", "MenuRewarded100Coins", nullptr, "Reward2x", nullptr},
        // The coin shop pays like the menu's 100-coin offer.
        {"Store", "MenuRewarded100Coins", nullptr, "Reward2x", nullptr},
        {"CompleteRewarded", "CompleteRewarded", nullptr, nullptr, nullptr},
        {"SpecialAttack", "SpecialAttack", nullptr, nullptr, nullptr},
        {"AutoAttack", "AutoAttack", nullptr, nullptr, nullptr},
        {"UnlockLevelsAd", "UnlockLevelsAd", "WatchAd_To_Unlock", nullptr, nullptr},
        {"PlayLevelsAd", "PlayLevelsAd", "WatchAd_To_Play", nullptr, nullptr},
        {"MazeUnlockLevelsAd", "MazeUnlockLevelsAd", "WatchAd_To_Unlock", nullptr, nullptr},
        {"MazePlayLevelsAd", "MazePlayLevelsAd", "WatchAd_To_Play", nullptr, nullptr},
        {"ModeRewarded", "ModeRewarded", nullptr, nullptr, nullptr},
        {"watch_ad_lion_trial", "watch_ad_lion_trial", "WatchAd_To_TialLion", nullptr,
         "triallionreset"},
        {"daily_reward_double", "daily_reward_double", nullptr, nullptr, nullptr},
        // The special-move buttons: a watched advertisement must not go for nothing.
        {"SpecialmoveFrist", "SpecialmoveFrist", nullptr, nullptr, nullptr},
        {"SpecialmoveSecond", "SpecialmoveSecond", nullptr, nullptr, nullptr},
        {"SpecialmoveThird", "SpecialmoveThird", nullptr, nullptr, nullptr},
        {"Specialmovefourth", "Specialmovefourth", nullptr, nullptr, nullptr},
        {"SpecialmoveFifth", "SpecialmoveFifth", nullptr, nullptr, nullptr},
    };
    return table;
}

// True means that the table has the reason, even if no live grant was there to run.
bool RewardDispatch::Dispatch(const std::string& reason, int argument) {
    for (const Row& row : Table()) {
        if (reason != row.reason) continue;
        OpenPopUp(row.popUpBefore);
        // Looked up only after the first pop-up, whose code may itself connect or disconnect
        // grants.
        auto it = Entries().find(row.grantKey);
        if (it != Entries().end() && Live(it->second)) {
            auto grant = it->second.grant;  // a grant may connect or disconnect others
            grant(argument);
            // Set only when a grant has run, so a reward that nobody granted leaves no mark in the
            // saved state.
            if (row.savedFlag) engine::prefs().SetInt(row.savedFlag, 1);
        } else {
            engine::LogInfo("reward \"{}\": nothing grants it yet; nothing granted", reason);
        }
        OpenPopUp(row.popUpAfter);
        return true;
    }
    engine::LogInfo("reward \"{}\": not a known reason; nothing granted", reason);
    return false;
}

void RewardGrants::Connect(const engine::Component& owner, const std::string& grantKey,
                           RewardDispatch::Grant grant) {
    // Connecting a key twice keeps both connections in the list; the older one's id is outdated,
    // so it removes nothing when it goes.
    connections_.push_back(RewardDispatch::Connect(owner, grantKey, std::move(grant)));
}

}  // namespace services
