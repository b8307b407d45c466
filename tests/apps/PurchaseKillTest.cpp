// The purchases under SIGKILL: scripts/purchase-kill-test.sh kills running games at random
// while the tool buys, with a second game refused each time, and checks that every purchase
// was granted exactly once. A few rounds here; the script takes more for a longer soak.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

TEST(PurchaseKillTest, EveryPurchaseMadeWhileGamesAreKilledAtRandomIsGrantedExactlyOnce) {
    // The programs as the other tests start them: a cross build's run through its launchers.
    const std::string command = std::string("BRIMVALE_GAME='") + BRIMVALE_DRIVE_EXE + "' BRIMVALE_TOOL='" +
                                BRIMVALE_TOOL_EXE + "' '" + BRIMVALE_SOURCE_DIR +
                                "/scripts/purchase-kill-test.sh' 6 27 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("purchase-kill-test: PASS"), std::string::npos) << out;
}

}  // namespace
