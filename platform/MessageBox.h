#pragma once
// Modal message boxes with the captions and buttons the game uses. Tests
// install a hook so that no box blocks them; the hook sees every box.

#include <functional>
#include <string>

enum class TMessageKind { mkPlain, mkError, mkYesNoWarning, mkStartAnywayWarning };
enum class TMessageAnswer { maOK, maYes, maNo };

using TMessageBoxHook = std::function<TMessageAnswer(TMessageKind, const std::string& Caption,
                                                     const std::string& Text)>;

// Caption empty: the application's title (its display name). Plain and error boxes have
// one OK button; the warning has Yes and No, closing it counts as No; the
// start-anyway warning has Start anyway (maYes) and Cancel (maNo). Long
// paths in Text are shown elided in the middle (ElidedText.h); a hook sees
// Text whole.
TMessageAnswer ShowMessageBox(TMessageKind Kind, const std::string& Text,
                              const std::string& Caption = {});

// Replaces the boxes by Hook (empty hook: real boxes again).
void SetMessageBoxHook(TMessageBoxHook Hook);

// Runs Step before every box, hooked or real, while one is set (empty: no
// step): a start that reads the fonts on another thread finishes that
// first, since fontconfig must not set itself up on two threads at once.
void SetBeforeMessageBox(std::function<void()> Step);
