#pragma once
// The texts the game core composes for the result line. The core names them
// and gives their English wording; the window puts them in the player's
// language. Each wording is also the key its translations are filed under.

#include <cstdint>
#include <string>

enum class TResultText : uint8_t { Draw, Win };

// The scope the window's translations of these texts live in.
extern const char* const ResultTextScope;

// The English wording; "%1" stands for the winner's name.
const char* ResultWording(TResultText Text);

// Wording with every "%1" replaced by Name; other text is left as it is.
std::string ComposeResult(const std::string& Wording, const std::string& Name);
