// cbgplay arena: computer-against-computer games, with their tally and speed.

#include "game/CbgGame.h"
#include "game/PlayerEntry.h"
#include "game/Random.h"
#include "tools/cbgplay/CommandLine.h"

#include <chrono>
#include <cstdio>
#include <iostream>

int RunArena(TArgs& Args) {
    // Indexed by player slot, so element 0 is unused; -1 marks a level not given, since 0 is a
    // valid level.
    int Levels[3] = {-1, -1, -1};
    uint64_t Games = 1;
    TExpertBudget Budget;
    while (!Args.Done()) {
        const std::string& Arg = Args.Take();
        if (Arg == "--p1" || Arg == "--p2")
            Levels[Arg == "--p1" ? 1 : 2] = ParseLevel(Args.Value(Arg), Arg);
        else if (Arg == "--games")
            Games = ParseNumber(Args.Value(Arg), 0, UINT32_MAX, "--games");
        else if (Arg == "--seed")
            SeedRandom(ParseNumber(Args.Value(Arg), 0, UINT64_MAX, "--seed"));
        else if (!Budget.Parse(Args, Arg))
            throw TUsageError("unknown argument " + Shown(Arg) + " for arena");
    }
    // Checked after the loop, so the options may come in any order.
    for (int Slot = 1; Slot <= 2; ++Slot)
        if (Levels[Slot] < 0)
            throw TUsageError("arena needs --p" + std::to_string(Slot) +
                              " with a level from 0 to 6");

    TCbgGame Game;
    Game.FExpertLimits = Budget.Limits;
    // The book serves the Perfect level alone, so other pairings skip loading it.
    if (Levels[1] == PerfectLevel || Levels[2] == PerfectLevel)
        UseBuiltBook(Game);
    Game.SetPlayerEntry(1, "Computer*" + std::to_string(Levels[1]));
    Game.SetPlayerEntry(2, "Computer*" + std::to_string(Levels[2]));
    Game.ResetGame();
    uint64_t Wins[3] = {0, 0, 0};
    uint64_t Moves = 0;
    // The clock starts after the book and the players are set up, so the speed covers play only.
    const auto Start = std::chrono::steady_clock::now();
    for (uint64_t G = 0; G < Games; ++G) {
        Game.StartButtonClick();
        // Both seats are computers, so the same call moves for whichever side is due, and Moves
        // counts the moves of both.
        while (Game.FGameState == TGameState::gsPlaying) {
            Game.ComputerMove();
            ++Moves;
        }
        // Slot 0 collects the games without a winner, which the tally prints as draws.
        ++Wins[SlotOf(OwnerOf(Game.FWinner))];
    }
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();

    std::cout << "games " << Games << " p1 " << Wins[1] << " p2 " << Wins[2] << " draws " << Wins[0]
              << " moves " << Moves << '\n';
    char Line[96];
    // With --games 0 the loop never runs and the rate is 0; the test on Seconds also keeps a zero
    // time from being a divisor.
    std::snprintf(Line, sizeof Line, "time %.6f s, %.0f games per second\n", Seconds,
                  Seconds > 0 ? double(Games) / Seconds : 0.0);
    std::cout << Line;
    return 0;
}
