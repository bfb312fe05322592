#pragma once
// What an earned rewarded advertisement grants, by the reason its request gave. The table here
// is the one list of reasons: it decides which grant runs for which reason, and which reward
// pop-up opens before or after it. Each reason's owner (the play, the level-complete screen,
// the menu) connects its grant when it becomes active and keeps the connection as a member,
// so the grant goes when the owner is destroyed. A reason whose grant is not connected grants
// nothing (one log line).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace services {

class RewardDispatch {
  public:
    // Receives the request's integer argument (a level index, a special-move index or 0).
    using Grant = std::function<void(int argument)>;

    struct Row {
        const char* reason;
        const char* grantKey;     // the connection that grants it
        const char* popUpBefore;  // PopUpScript operation opened before the grant, or null
        const char* popUpAfter;   // ... after it, or null
        const char* savedFlag;    // integer key set to 1 after the grant, or null
    };

    // One owner's grant of one key: disconnects it when it goes, unless the key has been
    // connected again since.
    class Connection {
      public:
        Connection() = default;
        Connection(Connection&& other) noexcept;
        Connection& operator=(Connection&& other) noexcept;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection() { Disconnect(); }

        void Disconnect();
        bool connected() const;

      private:
        friend class RewardDispatch;
        Connection(std::string grantKey, std::uint64_t id) : key_(std::move(grantKey)), id_(id) {}
        std::string key_;
        std::uint64_t id_ = 0;
    };

    // Connects the owner's grant of a key of the table; the grant runs only while the owner is
    // alive. A key the table does not name is refused with an error line (an empty
    // connection). Connecting a key again replaces its grant.
    [[nodiscard]] static Connection Connect(const engine::Component& owner,
                                            const std::string& grantKey, Grant grant);
    // A grant with no owner, for tests standing in for the owners: returns the grant it
    // replaces (empty when none), which keeps its owner's life check.
    static Grant Connect(const std::string& grantKey, Grant grant);
    static void Disconnect(const std::string& grantKey);
    static bool IsConnected(const std::string& grantKey);

    // The live connections, by key, with their owner ("GameManager on GameManager"; "test"
    // when unowned).
    struct Connected {
        std::string grantKey;
        std::string owner;
    };
    static std::vector<Connected> Connections();
    // Drops every connection (tests, between runs).
    static void Clear();

    // The table, in the order reasons are matched.
    static const std::vector<Row>& Table();
    static bool IsGrantKey(const std::string& grantKey);
    // Runs the row of the reason (exact, case-sensitive); false when no row matches.
    static bool Dispatch(const std::string& reason, int argument);
};

// The grants one owner connects, kept as one member of the owner: connected in its Awake,
// disconnected with it.
class RewardGrants {
  public:
    void Connect(const engine::Component& owner, const std::string& grantKey,
                 RewardDispatch::Grant grant);
    void DisconnectAll() { connections_.clear(); }

  private:
    std::vector<RewardDispatch::Connection> connections_;
};

}  // namespace services
