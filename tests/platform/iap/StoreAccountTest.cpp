// The store account file and the product catalogue: what is refused, and how.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/iap/ProductCatalog.h"
#include "platform/iap/StoreAccount.h"
#include "platform/prefs/TempDir.h"

namespace {

// The file is a valid SQLite database, so opening it with SQLite succeeds; it has to be refused
// for what it contains.
TEST(StoreAccountTest, ForeignDatabaseIsRefusedAndLeftAsItWas) {
    prefs_test::TempDir dir;
    const auto file = dir.path() / iap::StoreAccount::kFileName;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES ('mine')", nullptr, nullptr, nullptr);
    // Closed before the snapshot, so this connection can't change the file between the two
    // readings.
    sqlite3_close(db);
    const std::string before = prefs_test::ReadBytes(file);
    try {
        iap::StoreAccount account(file);
        // FAIL returns from the test, so the byte comparison at the end runs only after the
        // expected exception.
        FAIL() << "a foreign database was opened";
    } catch (const iap::StoreAccountError& e) {
        EXPECT_NE(std::string(e.what()).find("another program"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
    }
    EXPECT_EQ(prefs_test::ReadBytes(file), before);
}

TEST(StoreAccountTest, DamagedAccountIsRefusedUnchangedWithTheWayOut) {
    prefs_test::TempDir dir;
    const auto file = dir.path() / iap::StoreAccount::kFileName;
    {
        // The inner scope closes the account before its bytes are read and overwritten. The
        // receipts alone come to 2000 * 200 = 400000 bytes, which spreads the table over many
        // pages.
        iap::StoreAccount account(file);
        for (int i = 0; i < 2000; ++i)
            account.AddPending("com.brimvale.coinspackpro", "T" + std::to_string(i), std::string(200, 'r'));
    }
    std::string bytes = prefs_test::ReadBytes(file);
    // Also keeps the unsigned bytes.size() - 4096 below from wrapping round on a tiny file.
    ASSERT_GT(bytes.size(), 64u * 1024);
    // Pages in the middle of the file, past the header and the schema that every open reads.
    for (std::size_t i = 8192; i < bytes.size() - 4096; i += 4096) bytes.replace(i, 512, 512, '\xa5');
    prefs_test::WriteBytes(file, bytes);
    try {
        // The damage must be found by the constructor itself, before any purchase is read or
        // added, although the header and the schema are intact.
        iap::StoreAccount account(file);
        FAIL() << "a damaged account was opened";
    } catch (const iap::StoreAccountError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Cannot use the store account '" + file.string() + "': it is damaged"), std::string::npos)
            << what;
        EXPECT_NE(what.find("Move it aside to start with a fresh account"), std::string::npos) << what;
    }
    // A refusal must not repair or rewrite anything: the message tells the user to move this very
    // file aside.
    EXPECT_EQ(prefs_test::ReadBytes(file), bytes);
}

TEST(StoreAccountTest, ConfirmedPurchaseLeavesThePendingListOnce) {
    prefs_test::TempDir dir;
    iap::StoreAccount account(dir.path() / iap::StoreAccount::kFileName);
    account.AddPending("com.brimvale.coinspackpro", "T1", "receipt");
    EXPECT_TRUE(account.Confirm("T1"));
    // The first Confirm took T1 off the list, so a repeated one finds nothing and reports false
    // instead of counting the purchase twice.
    EXPECT_FALSE(account.Confirm("T1"));
    EXPECT_TRUE(account.Pending().empty());
}

TEST(ProductCatalogTest, ShippedCatalogueSellsTheSixProducts) {
    const auto catalog = iap::ProductCatalog::LoadDefault();
    ASSERT_TRUE(catalog.ok()) << catalog.error();
    ASSERT_EQ(catalog.allProducts().size(), 6u);
    const auto* vip = catalog.Find("com.brimvale.vipdriver");
    // Stops the test on a missing product, since the next lines dereference the pointer.
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->type, iap::ProductType::Subscription);
    EXPECT_EQ(vip->subscriptionDays, 30);
}

TEST(ProductCatalogTest, BadEntryRejectsTheWholeFileNamingTheField) {
    // Each text is paired with a fragment its error must contain. Entries are counted from 0. In
    // the last case the text is 14 characters long and ends too early, so the error points at
    // column 15, just past the end.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"products": [{"id": "a.b", "type": "gift"}]})", "products[0].type must be one of"},
        {R"({"products": [{"id": "a b", "type": "consumable"}]})", "products[0].id must be"},
        {R"({"products": [{"type": "consumable"}]})", "products[0].id is missing"},
        {R"({"products": [{"id": "v", "type": "subscription"}]})", "products[0].period_days is missing"},
        {R"({"products": [{"id": "c", "type": "consumable", "period_days": 3}]})", "only for subscriptions"},
        {R"({"products": [{"id": "v", "type": "subscription", "period_days": 0}]})", "from 1 to 3660"},
        {R"({"products": [{"id": "c", "type": "consumable"}, {"id": "c", "type": "consumable"}]})", "repeats c"},
        {R"({"products": {}})", "products must be a list"},
        {R"({"products": [)", "products.json:1:15: syntax error"},
    };
    for (const auto& [text, says] : cases) {
        const auto catalog = iap::ProductCatalog::Parse(text, "products.json");
        EXPECT_FALSE(catalog.ok()) << text;
        // No partial catalogue is kept: in the case with the repeated id the first entry is fine
        // by itself, yet it is dropped too.
        EXPECT_TRUE(catalog.allProducts().empty());
        EXPECT_NE(catalog.error().find(says), std::string::npos) << catalog.error();
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file name.
        EXPECT_EQ(catalog.error().rfind("products.json:", 0), 0u) << catalog.error();
    }
}

}  // namespace
