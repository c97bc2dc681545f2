// cbgplay run as a program: its output formats and its answers to bad input.

#include "game/CbgGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the cbgplay executable as a child process and checks what it prints, what it reports as
// errors and the status it exits with. Commands go through the shell with popen, and stdout,
// stderr and exit status come back together for the test to compare. The tests for a full or
// closed stdout and for a reader that went away start the program themselves, because popen would
// give it a working pipe. Temporary names carry the process id, which keeps test processes running
// side by side apart.
struct TRun {
    std::string Out;
    std::string Err;
    // Stays -1 when the pipe cannot be opened, and is set to -1 when a signal ended the program.
    // An exit status lies between 0 and 255, so neither can pass for one.
    int Status = -1;
};

// Runs cbgplay with fixed arguments from this file (no outside text).
TRun Cbgplay(const std::string& Args) {
    // Calls in one process reuse this name one after the other, so the file must be read and
    // removed before the next run.
    const std::string ErrFile = testing::TempDir() + "cbgplay_err_" + std::to_string(getpid());
    // popen hands over only stdout, so stderr takes a detour through a file. The shell splits Args
    // into words, so a character special to the shell would need quoting.
    const std::string Command = std::string(CBGPLAY_PATH) + " " + Args + " 2>" + ErrFile;
    TRun Run;
    FILE* Pipe = popen(Command.c_str(), "r");
    if (!Pipe)
        return Run;
    char Buffer[4096];
    size_t N;
    // Reads until the program closes its stdout, so it cannot block on a full pipe or lose its
    // reader early. The buffer has no terminating zero, hence the append by count.
    while ((N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0)
        Run.Out.append(Buffer, N);
    // pclose waits for the child, so the error file is complete when it is opened below. The
    // result is a wait status, which must be decoded before it can be compared with 2.
    const int Raw = pclose(Pipe);
    Run.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    std::ifstream Err(ErrFile);
    std::stringstream S;
    S << Err.rdbuf();
    Run.Err = S.str();
    std::remove(ErrFile.c_str());
    return Run;
}

// A game of players 1 and 2 alternating that ends with the row Y = 1, Q = 1.
const char* const ShortWin = "111 114 211 214 311 314 411";

// Two games of 64 moves found by computer play: a draw, and a win on the last cell.
const char* const DrawGame =
    "443 223 441 444 414 144 114 411 141 241 111 121 113 112 221 331 122 134 214 244 344 442 "
    "222 322 232 242 243 314 142 143 323 224 332 132 131 213 233 234 434 333 431 432 412 341 "
    "313 423 321 124 324 422 312 424 421 212 342 343 311 211 133 433 231 413 334 123";
const char* const FullWinGame =
    "434 114 414 144 424 444 111 411 124 324 344 441 431 433 334 234 443 221 333 223 141 243 "
    "332 331 222 232 233 121 134 122 321 442 132 343 224 133 322 312 241 313 214 311 213 212 "
    "244 231 412 143 314 323 423 422 123 142 341 131 432 242 421 413 211 112 113 342";

// Gives the last line without its newline: in "ab\ncd\n" End is 4 and Start 2, so two characters
// from 3 on are taken, "cd". For empty text End is npos and the length wraps round to 0, which
// gives an empty string.
std::string LastLine(const std::string& Text) {
    const size_t End = Text.find_last_not_of('\n');
    const size_t Start = Text.rfind('\n', End);
    return Text.substr(Start == std::string::npos ? 0 : Start + 1,
                       End - (Start == std::string::npos ? 0 : Start + 1) + 1);
}

// Output that cannot be written is one error line and status 2, never a
// silent 0: a full device (a scratch copy made with mknod) and a closed stdout.
TEST(Cbgplay, AnOutputThatCannotBeWrittenFailsWithOneLine) {
    const std::string Dir = testing::TempDir() + "cbgplay_out_" + std::to_string(getpid());
    ASSERT_EQ(mkdir(Dir.c_str(), 0700), 0);
    const std::string Full = Dir + "/full";
    // Making a device node usually needs privileges, so a failure here is remembered rather than
    // failed on. Writes to this device report that no space is left.
    const bool HaveFull = mknod(Full.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    // The second redirection closes descriptor 1 before cbgplay starts, so its writes have nowhere
    // to go.
    for (const std::string& Redirect : {std::string(" >") + Full, std::string(" >&-")}) {
        SCOPED_TRACE(Redirect);
        if (Redirect.find("full") != std::string::npos && !HaveFull) {
            // GTEST_SKIP would leave the whole test and lose the closed stdout case, so the skip
            // is only printed.
            std::printf("[ SKIPPED  ] mknod is not permitted here\n");
            continue;
        }
        // Both commands are tried, since each has output of its own to lose.
        for (const std::string& Args : {std::string("replay ") + DrawGame,
                                        std::string("arena --p1 0 --p2 0 --games 2 --seed 1")}) {
            const std::string ErrFile = Dir + "/err";
            const int Raw = std::system(
                (std::string(CBGPLAY_PATH) + " " + Args + Redirect + " 2>" + ErrFile).c_str());
            ASSERT_TRUE(WIFEXITED(Raw));
            EXPECT_EQ(WEXITSTATUS(Raw), 2) << Args;
            std::ifstream Err(ErrFile);
            std::stringstream S;
            S << Err.rdbuf();
            EXPECT_EQ(S.str(), "cbgplay: cannot write the output\n") << Args;
        }
    }
    // rmdir removes only an empty directory, so the files go first. Removing the node when it was
    // not made just fails without effect.
    std::remove(Full.c_str());
    std::remove((Dir + "/err").c_str());
    rmdir(Dir.c_str());
}

// Many leading zeros are still the small number they spell.
TEST(Cbgplay, NumbersWithLeadingZerosAreTheirValue) {
    const TRun Padded = Cbgplay("replay --seed 00000000000000000000017 c4 c4 c3");
    const TRun Plain = Cbgplay("replay --seed 17 c4 c4 c3");
    EXPECT_EQ(Padded.Status, 0) << Padded.Err;
    // The same seed gives the same computer moves, so equal output shows the zeros were ignored.
    // Taken as octal, the padded number would be 15 instead of 17.
    EXPECT_EQ(Padded.Out, Plain.Out);
}

// Pins the line format: move number, player, cell and outcome. A win adds the kind of line and its
// four cells in line order.
TEST(Cbgplay, ReplayPrintsOneLinePerMove) {
    const TRun R = Cbgplay(std::string("replay ") + ShortWin);
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Out, "1 1 111 play\n2 2 114 play\n3 1 211 play\n4 2 214 play\n5 1 311 play\n"
                     "6 2 314 play\n7 1 411 win 1 111 211 311 411\n");
}

TEST(Cbgplay, ReplayEndsFullBoardsWithADrawOrAWin) {
    const TRun Draw = Cbgplay(std::string("replay ") + DrawGame);
    EXPECT_EQ(Draw.Status, 0);
    EXPECT_EQ(LastLine(Draw.Out), "64 2 123 draw");
    const TRun Win = Cbgplay(std::string("replay ") + FullWinGame);
    EXPECT_EQ(Win.Status, 0);
    // Move 64 is player 2's, who took 442, 142 and 242 on moves 32, 54 and 58. The last cell, 342,
    // completes the row Y = 4, Q = 2.
    EXPECT_EQ(LastLine(Win.Out), "64 2 342 win 1 142 242 342 442");
}

// The expected tables come from a fresh TCbgGame in this process, so a change of the score values
// needs no edit here, while a change of the opening candidates does.
TEST(Cbgplay, ScoresAndCandidatesOfTheOpening) {
    TCbgGame Game;
    Game.ResetGame();
    std::string Scores1 = "scores1", Scores2 = "scores2";
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q) {
                // Q runs fastest and X slowest, so each table reads 111, 112, 113, 114, 121 and so
                // on, 64 numbers in all.
                Scores1 += " " + std::to_string(Game.FScores1[X][Y][Q]);
                Scores2 += " " + std::to_string(Game.FScores2[X][Y][Q]);
            }
    const TRun R = Cbgplay("replay --scores --candidates");
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, Scores1 + "\n" + Scores2 +
                         "\ncandidates 1 111 114 141 144 222 223 232 233 322 323 332 333 411 414 "
                         "441 444\n");
}

TEST(Cbgplay, CandidatesAfterAMoveAreThoseOfThePlayerToMove) {
    // Player 1 holds three of block (1, 1); player 2 must take its last cell.
    const TRun R = Cbgplay("replay 111 444 112 441 113 --candidates");
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(LastLine(R.Out), "candidates 2 114");
    // Once the game is won nobody is to move, which is printed as player 0 with no cells after it.
    const TRun Over = Cbgplay(std::string("replay ") + ShortWin + " --candidates");
    EXPECT_EQ(LastLine(Over.Out), "candidates 0");
}

TEST(Cbgplay, SeededComputerMovesRepeat) {
    const TRun A = Cbgplay("replay --seed 17 c4 c4 c3 c2 c1 c0");
    const TRun B = Cbgplay("replay --seed 17 c4 c4 c3 c2 c1 c0");
    EXPECT_EQ(A.Status, 0);
    EXPECT_EQ(A.Out, B.Out);
    // The match covers the whole output: exactly six lines, all "play". Six moves give each player
    // only three tiles, so no line can be complete yet.
    EXPECT_TRUE(std::regex_match(A.Out, std::regex("(\\d [12] [1-4]{3} play\\n){6}")));
    // The computer at level 0 completes its own line.
    EXPECT_EQ(LastLine(Cbgplay("replay 111 444 211 443 311 442 c0").Out),
              "7 1 411 win 1 111 211 311 411");
}

TEST(Cbgplay, ArenaTalliesTheGames) {
    const TRun R = Cbgplay("arena --p1 0 --p2 2 --games 25 --seed 3");
    EXPECT_EQ(R.Status, 0);
    std::smatch M;
    // The tallies are captured and the timing is matched by form only, as it differs from run to
    // run. It has to be an ASSERT because the groups in M are read below.
    ASSERT_TRUE(std::regex_match(
        R.Out, M,
        std::regex(
            "games 25 p1 (\\d+) p2 (\\d+) draws (\\d+) moves (\\d+)\\ntime [0-9.]+ s, [0-9]+ "
            "games per second\\n")))
        << R.Out;
    EXPECT_EQ(std::stoi(M[1]) + std::stoi(M[2]) + std::stoi(M[3]), 25);
    // The earliest win is player 1's fourth tile on move 7, and a full board ends a game at 64. So
    // 25 games take from 175 to 1600 moves.
    EXPECT_GE(std::stoi(M[4]), 25 * 7);
    EXPECT_LE(std::stoi(M[4]), 25 * 64);
    const TRun Again = Cbgplay("arena --p1 0 --p2 2 --games 25 --seed 3");
    // Only the first line is compared, because the second holds the time. The run after it checks
    // that a seed is optional.
    EXPECT_EQ(Again.Out.substr(0, Again.Out.find('\n')), R.Out.substr(0, R.Out.find('\n')));
    EXPECT_EQ(Cbgplay("arena --p1 0 --p2 2 --games 1").Status, 0);
}

TEST(Cbgplay, UndoAndRedoPrintTheMovesTheyTakeBackAndMakeAgain) {
    // Undo reopens the won game; another move than the one taken back
    // replaces it, and redo then makes that one.
    const TRun R = Cbgplay(std::string("replay ") + ShortWin + " u u r r u 412 u r");
    EXPECT_EQ(R.Status, 0) << R.Err;
    // A redone move prints as if played, with its win if it has one. After the third undo 412
    // takes the place of 411 as move 7, so the final redo brings back 412.
    EXPECT_EQ(R.Out, "1 1 111 play\n2 2 114 play\n3 1 211 play\n4 2 214 play\n5 1 311 play\n"
                     "6 2 314 play\n7 1 411 win 1 111 211 311 411\n"
                     "7 1 411 undo\n6 2 314 undo\n6 2 314 play\n7 1 411 win 1 111 211 311 411\n"
                     "7 1 411 undo\n7 1 412 play\n7 1 412 undo\n7 1 412 play\n");
}

TEST(Cbgplay, ScoresAfterUndoAreThoseBeforeTheMove) {
    const TRun Before = Cbgplay("replay --scores 111 222");
    const TRun After = Cbgplay("replay --scores 111 222 343 u");
    const TRun Redone = Cbgplay("replay --scores 111 222 343 u u r r");
    const TRun Played = Cbgplay("replay --scores 111 222 343");
    ASSERT_EQ(Before.Status, 0);
    // Drops the move and undo lines, which differ between the runs, and keeps the text from the
    // first score table on.
    auto Tables = [](const std::string& Out) { return Out.substr(Out.find("scores1")); };
    EXPECT_EQ(Tables(After.Out), Tables(Before.Out));
    EXPECT_EQ(Tables(Redone.Out), Tables(Played.Out));
    // Guards the two checks above: if the move 343 changed no score, they would hold even with an
    // undo that did nothing.
    EXPECT_NE(Tables(Played.Out), Tables(Before.Out));
}

// Perfect takes the fourth of its three, and plays whole games on a node
// budget, as either player.
TEST(Cbgplay, PerfectIsLevelSix) {
    EXPECT_EQ(LastLine(Cbgplay("replay --nodes 4000 111 444 211 443 311 442 c6").Out),
              "7 1 411 win 1 111 211 311 411");
    for (const char* Arena : {"arena --p1 6 --p2 0 --games 2 --seed 3 --nodes 3000",
                              "arena --p1 0 --p2 6 --games 2 --seed 3 --nodes 3000"}) {
        const TRun R = Cbgplay(Arena);
        EXPECT_EQ(R.Status, 0) << Arena << ": " << R.Err;
        // Only the form of the tally is checked, not who wins. One digit per count is enough for
        // two games.
        EXPECT_TRUE(std::regex_search(R.Out, std::regex("^games 2 p1 \\d p2 \\d draws \\d")))
            << R.Out;
    }
}

// The Expert on a node budget repeats exactly; with the level-0 side's draws
// seeded, a whole arena run does too.
TEST(Cbgplay, ExpertOnANodeBudgetRepeats) {
    // The seed is there for c0, whose choice is drawn at random. The budget counts nodes, so the
    // speed of the machine cannot change the Expert's answers.
    const char* const Replay = "replay --seed 9 --nodes 4000 111 c5 c5 c5 c0 c5";
    const TRun A = Cbgplay(Replay);
    EXPECT_EQ(A.Status, 0) << A.Err;
    EXPECT_EQ(Cbgplay(Replay).Out, A.Out);
    EXPECT_TRUE(std::regex_match(A.Out, std::regex("(\\d [12] [1-4]{3} play\\n){6}"))) << A.Out;
    // Three of player 1 in the row Y = 1, Q = 1: the Expert takes the fourth.
    EXPECT_EQ(LastLine(Cbgplay("replay --think 50 111 444 211 443 311 442 c5").Out),
              "7 1 411 win 1 111 211 311 411");

    const char* const Arena = "arena --p1 5 --p2 0 --games 2 --seed 5 --nodes 3000";
    const TRun R = Cbgplay(Arena);
    EXPECT_EQ(R.Status, 0) << R.Err;
    const TRun Again = Cbgplay(Arena);
    EXPECT_EQ(Again.Out.substr(0, Again.Out.find('\n')), R.Out.substr(0, R.Out.find('\n')));
}

// Moves are carried out as they are read, so a bad one comes after the lines of those before it,
// while a bad option leaves the output empty. The case ending in "333 r" shows that a new move
// discards what redo could have made again.
TEST(Cbgplay, BadInputGetsOneLineAndStatusTwo) {
    struct {
        std::string Args;
        std::string Out; // printed before the error
    } const Cases[] = {
        {"replay 111 111", "1 1 111 play\n"},
        {"replay 111 511", "1 1 111 play\n"},
        {"replay 11", ""},
        {"replay 1111", ""},
        {"replay c7", ""},
        {"replay --think 0 c5", ""},
        {"replay --think 3600001 c5", ""},
        {"replay --nodes 0 c5", ""},
        {"replay --nodes", ""},
        {"replay c", ""},
        {"replay cx", ""},
        {std::string("replay ") + ShortWin + " 444",
         "1 1 111 play\n2 2 114 play\n3 1 211 play\n4 2 214 play\n5 1 311 play\n"
         "6 2 314 play\n7 1 411 win 1 111 211 311 411\n"},
        {"replay u", ""},
        {"replay r", ""},
        {"replay 111 r", "1 1 111 play\n"},
        {"replay 111 u u", "1 1 111 play\n1 1 111 undo\n"},
        {"replay 111 222 u 333 r", "1 1 111 play\n2 2 222 play\n2 2 222 undo\n2 2 333 play\n"},
        {"replay --bogus 111", ""},
        {"replay --seed", ""},
        {"replay --seed -1", ""},
        {"replay --seed 99999999999999999999999", ""},
        {"arena --p1 0", ""},
        {"arena --p2 0", ""},
        {"arena --p1 7 --p2 0", ""},
        {"arena --p1 5 --p2 0 --think ms", ""},
        {"arena --p1 0 --p2 -1", ""},
        {"arena --p1 0 --p2 1 --games", ""},
        {"arena --p1 0 --p2 1 --games ten", ""},
        {"arena --p1 0 --p2 1 --fast", ""},
        {"", ""},
        {"play 111", ""},
    };
    for (const auto& C : Cases) {
        const TRun R = Cbgplay(C.Args);
        EXPECT_EQ(R.Status, 2) << C.Args;
        EXPECT_EQ(R.Out, C.Out) << C.Args;
        // rfind with position 0 tries only the start of the text, so this tests for a prefix.
        EXPECT_EQ(R.Err.rfind("cbgplay: ", 0), 0u) << C.Args << ": " << R.Err;
        EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << C.Args << ": " << R.Err;
    }
}

// The exact lines for budgets and arguments people get wrong: one range for
// every budget out of it, one budget at a time, and a runaway argument cut.
TEST(Cbgplay, BudgetsAndLongArgumentsGetExactLines) {
    // Messages show the first 64 bytes and the full length. For the unknown option the two dashes
    // count too: 62 of the x's are shown and the length is 100002. The shell receives the whole
    // command as one argument, which Linux limits to 128 KiB, so the text cannot grow much.
    const std::string Long(100000, 'x');
    const struct {
        std::string Args;
        std::string Err;
    } Cases[] = {
        {"replay --think 0 c5",
         "cbgplay: --think must be a whole number from 1 to 3600000, not '0'\n"},
        {"replay --think -5 c5",
         "cbgplay: --think must be a whole number from 1 to 3600000, not '-5'\n"},
        {"replay --nodes 0 c5",
         "cbgplay: --nodes must be a whole number from 1 to 18446744073709551615, not '0'\n"},
        {"replay --think 50 --nodes 10 c5",
         "cbgplay: --think and --nodes cannot be given together\n"},
        {"arena --p1 5 --p2 0 --nodes 10 --think 50",
         "cbgplay: --think and --nodes cannot be given together\n"},
        {"replay " + Long, "cbgplay: move 1 '" + Long.substr(0, 64) +
                               "...' (100000 bytes) is neither XYQ (digits 1 to 4) nor cL "
                               "(level 0 to 6)\n"},
        {"replay --seed " + Long, "cbgplay: --seed must be a whole number from 0 to "
                                  "18446744073709551615, not '" +
                                      Long.substr(0, 64) + "...' (100000 bytes)\n"},
        {"arena --p1 0 --p2 0 --" + Long,
         "cbgplay: unknown argument '--" + Long.substr(0, 62) + "...' (100002 bytes) for arena\n"},
    };
    for (const auto& C : Cases) {
        // Cut to 80 characters so that a failure does not print the 100000 byte argument.
        SCOPED_TRACE(C.Args.substr(0, 80));
        const TRun R = Cbgplay(C.Args);
        EXPECT_EQ(R.Status, 2);
        EXPECT_EQ(R.Err, C.Err);
        EXPECT_LT(R.Err.size(), 200u);
    }
}

// A reader that goes away before the output is written: one line and
// status 2, not a death by SIGPIPE.
TEST(Cbgplay, AReaderThatGoesAwayGivesOneLineAndStatusTwo) {
    int Ends[2];
    ASSERT_EQ(pipe(Ends), 0);
    // Closed before the fork, so neither process holds a read end. The child's first write to the
    // pipe then fails every time, with no race against a reader that is still leaving.
    close(Ends[0]);
    const std::string ErrFile = testing::TempDir() + "cbgplay_pipe_" + std::to_string(getpid());
    const pid_t Child = fork();
    ASSERT_NE(Child, -1);
    if (Child == 0) {
        dup2(Ends[1], STDOUT_FILENO);
        const int Err = open(ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(Err, STDERR_FILENO);
        // The argument list ends with a null that must be passed as a pointer; the cast makes sure
        // of that in a variadic call.
        execl(CBGPLAY_PATH, CBGPLAY_PATH, "replay", "111", "222", static_cast<char*>(nullptr));
        // Reached only if the program could not be started. _exit leaves out the exit handlers and
        // buffered output copied from the parent, and 127 cannot be mistaken for the expected 2.
        _exit(127);
    }
    close(Ends[1]);
    int Raw = 0;
    // Waiting first means the child has finished writing the error file before it is read.
    ASSERT_EQ(waitpid(Child, &Raw, 0), Child);
    // A death by SIGPIPE would show up here, and the message then names the signal.
    ASSERT_TRUE(WIFEXITED(Raw)) << "killed by signal " << WTERMSIG(Raw);
    EXPECT_EQ(WEXITSTATUS(Raw), 2);
    std::ifstream Err(ErrFile);
    std::stringstream S;
    S << Err.rdbuf();
    EXPECT_EQ(S.str(), "cbgplay: cannot write the output\n");
    std::remove(ErrFile.c_str());
}

} // namespace
