// Process-wide bookkeeping that one test could leave to the next is cleared after each test:
// the reward connections and the record of unbound operations.
#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "services/MenuLink.h"
#include "services/RewardDispatch.h"

namespace {

class ClearBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
        services::RewardDispatch::Clear();
        services::menu_link::Clear();
        engine::Registry::Get().ClearUnbound();
    }
};

[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearBetweenTests);
    return true;
}();

}  // namespace
