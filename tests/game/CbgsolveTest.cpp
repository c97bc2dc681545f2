// cbgsolve run as a program: a proof with its checkpoint folder, the run
// resumed from it, the check of the strategy it wrote, and bad input.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct TRun {
    std::string Out;
    int Status = -1;
};

// Runs cbgsolve with fixed arguments from this file and paths it made.
TRun Cbgsolve(const std::string& Args) {
    const std::string Command = std::string(CBGSOLVE_PATH) + " " + Args + " 2>&1";
    TRun Run;
    FILE* Pipe = popen(Command.c_str(), "r");
    if (!Pipe)
        return Run;
    char Buffer[4096];
    size_t N;
    while ((N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0)
        Run.Out.append(Buffer, N);
    const int Raw = pclose(Pipe);
    Run.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    return Run;
}

const char* const Moves = "2,0,21,42,63,5,22,43";

TEST(CbgsolveTest, ProvesResumesAndChecksTheStrategyItWrote) {
    const fs::path Folder = fs::path(testing::TempDir()) / ("cbgsolve-" + std::to_string(getpid()));
    fs::remove_all(Folder);
    const std::string Prove = std::string("prove --moves ") + Moves +
                              " --threads 2 --memory 0.01 --checkpoint " + Folder.string();
    const TRun First = Cbgsolve(Prove);
    ASSERT_EQ(First.Status, 0) << First.Out;
    EXPECT_NE(First.Out.find("result: player 1 wins after moves 2,0,21,42,63,5,22,43"),
              std::string::npos)
        << First.Out;
    const fs::path Strategy = Folder / "proofs" / "reply-2-0-21-42-63-5-22-43.cbgproof";
    ASSERT_TRUE(fs::exists(Strategy));
    ASSERT_TRUE(fs::exists(Folder / "table.bin"));

    // Started again: the done list says it is proved, the table comes back.
    const TRun Again = Cbgsolve(Prove);
    ASSERT_EQ(Again.Status, 0) << Again.Out;
    EXPECT_NE(Again.Out.find("resumed: 1 position(s) already done"), std::string::npos)
        << Again.Out;
    EXPECT_NE(Again.Out.find("result: player 1 wins"), std::string::npos) << Again.Out;

    const TRun Check = Cbgsolve("check --threads 2 " + Strategy.string());
    EXPECT_EQ(Check.Status, 0) << Check.Out;
    EXPECT_NE(Check.Out.find("player 1 wins after moves 2,0,21,42,63,5,22,43"), std::string::npos)
        << Check.Out;

    // A file cut short is rejected, with status 1.
    std::string Bytes;
    {
        std::ifstream In(Strategy, std::ios::binary);
        std::stringstream S;
        S << In.rdbuf();
        Bytes = S.str();
    }
    const fs::path Cut = Folder / "cut.cbgproof";
    std::ofstream(Cut, std::ios::binary) << Bytes.substr(0, Bytes.size() - 1);
    const TRun Rejected = Cbgsolve("check " + Cut.string());
    EXPECT_EQ(Rejected.Status, 1);
    EXPECT_NE(Rejected.Out.find("rejected: the tree ends before the branch"), std::string::npos)
        << Rejected.Out;
    fs::remove_all(Folder);
}

TEST(CbgsolveTest, RefusesBadInputWithStatusTwo) {
    for (const char* Args : {"", "solve", "prove --moves 2,2", "prove --moves 64",
                             "prove --threads 0", "prove --memory", "check"}) {
        const TRun Run = Cbgsolve(Args);
        EXPECT_EQ(Run.Status, 2) << Args << ": " << Run.Out;
        EXPECT_EQ(Run.Out.rfind("cbgsolve: ", 0), 0u) << Args << ": " << Run.Out;
    }
}

} // namespace
