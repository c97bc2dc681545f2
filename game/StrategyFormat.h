#pragma once
// The strategy file: player 1's winning strategy from a start position.
//
//   CBGPROOF 1\n
//   moves 2,17\n         the moves to the start position, player 1's first
//                        (the line reads "moves" alone for the empty board)
//   then the tree, one byte a node, player 1 to move at each:
//     0..63       player 1 plays that flat cell; then follow, in rising cell
//                 order, the nodes for player 2's replies, except replies
//                 after which player 1 completes a line at once (and none
//                 when player 1's cell completes a line itself)
//     StrategyLeaf  player 1 wins from here by a short exhaustive search
//     StrategyOpen  not proved (a reply still waiting for its proof)
//
// Nothing follows the tree.

#include <cstdint>

inline constexpr char StrategyMagic[] = "CBGPROOF 1";
inline constexpr char StrategyMovesKey[] = "moves";
inline constexpr uint8_t StrategyLeaf = 0x40;
inline constexpr uint8_t StrategyOpen = 0x41;
