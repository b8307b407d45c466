// The tool's store commands on a data directory: what they do to the account and their exit codes.
#include <gtest/gtest.h>

#include "platform/iap/StoreAccount.h"
#include "platform/prefs/TempDir.h"
#include "support/ToolRun.h"

namespace {

// Gives each test a temporary data directory of its own. Every Tool call within a test is handed
// that same directory, so what one command stores is there for the next, and for a StoreAccount
// opened on the file.
class StoreCommandsTest : public ::testing::Test {
protected:
    prefs_test::TempDir data;
    ToolRun Tool(const std::vector<std::string>& args) {
        // The "store" word always comes first, so an empty argument list still reaches the store
        // commands and gets their usage text.
        std::vector<std::string> words = {"store"};
        words.insert(words.end(), args.begin(), args.end());
        return ToolRun::Of(words, data.path());
    }
};

TEST_F(StoreCommandsTest, BuyLeavesAnUnconfirmedSignedPurchaseAndListShowsTheAccount) {
    ToolRun bought = Tool({"buy", "com.brimvale.coinspackstarter"});
    ASSERT_EQ(bought.status, 0) << bought.err;
    ASSERT_EQ(Tool({"buy", "com.brimvale.vipdriver"}).status, 0);
    ASSERT_EQ(Tool({"buy", "com.brimvale.removeads"}).status, 0);

    iap::StoreAccount account(data.path() / iap::StoreAccount::kFileName);
    // Buying confirms nothing, so all three purchases are pending, while ownership and the
    // subscription are already recorded.
    ASSERT_EQ(account.Pending().size(), 3u);
    EXPECT_TRUE(account.Owns("com.brimvale.removeads"));
    ASSERT_TRUE(account.Subscription("com.brimvale.vipdriver"));

    const ToolRun list = Tool({"list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("com.brimvale.vipdriver\tactive\texpires "), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("unconfirmed purchases:\n  com.brimvale.coinspackstarter\t"), std::string::npos);

    // The subscription is moved to expired and then back to active by separate runs, which shows
    // that each command saves its change for the following list.
    EXPECT_EQ(Tool({"expire"}).status, 0);
    EXPECT_NE(Tool({"list"}).out.find("com.brimvale.vipdriver\texpired"), std::string::npos);
    EXPECT_EQ(Tool({"renew", "7"}).status, 0);
    EXPECT_NE(Tool({"list"}).out.find("com.brimvale.vipdriver\tactive"), std::string::npos);
}

TEST_F(StoreCommandsTest, RefusalsSayWhyAndUsageErrorsExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // This purchase makes the first case a duplicate. No vipdriver is bought, so expire and renew
    // 5 find no subscription and exit with 1. Renew 0 exits with 2 in the same state, because a
    // malformed argument is turned down before the account matters.
    ASSERT_EQ(Tool({"buy", "com.brimvale.removeads"}).status, 0);
    const Case cases[] = {
        {{"buy", "com.brimvale.removeads"}, 1, "refused: DuplicateTransaction (already owned)"},
        {{"buy", "com.brimvale.nothing"}, 1, "sells no product 'com.brimvale.nothing'"},
        {{"expire"}, 1, "has no com.brimvale.vipdriver subscription"},
        {{"renew", "5"}, 1, "has no com.brimvale.vipdriver subscription"},
        {{"renew", "0"}, 2, "not a number of days"},
        {{"forge", "x'; DROP TABLE owned"}, 2, "is not a product id"},
        {{"buy"}, 2, "usage:"},
        {{}, 2, "usage:"},
        {{"sell"}, 2, "unknown subcommand 'sell'"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// A forged record joins the pending list as a bought one does, but the product does not become
// owned.
TEST_F(StoreCommandsTest, ForgeAddsARecordThatNoStoreKeySigned) {
    ASSERT_EQ(Tool({"forge", "com.brimvale.coinspackpro"}).status, 0);
    iap::StoreAccount account(data.path() / iap::StoreAccount::kFileName);
    ASSERT_EQ(account.Pending().size(), 1u);
    EXPECT_EQ(account.Pending()[0].productId, "com.brimvale.coinspackpro");
    EXPECT_FALSE(account.Owns("com.brimvale.coinspackpro"));
}

}  // namespace
