#pragma once
// The check at start that the picture library holds what the game and its
// controls draw: every picture by name, at the size the layout relies on
// (buttons as their stack of frames), and a font picture large enough for
// every glyph its compiled-in metrics place in it. Without it a wrong
// library gives a half-drawn window or reads outside a picture.

#include <span>
#include <string>

class TRK8Library;
struct TRK8FontMetrics;

// The game's pictures, for the check and for tests that build libraries.
struct TNeededPicture {
    const char* Name;
    int Width;  // 0: any width
    int Height; // of the whole picture; 0: any
    int Frames; // stacked frames of a button, 1 for other pictures
};

// Every picture CheckGameLibrary looks for, but the font.
std::span<const TNeededPicture> NeededGamePictures();
// The name of the font's picture.
extern const char* const GameFontPicture;

// Throws std::runtime_error naming the first picture that is missing or of
// the wrong size, e.g. 'picture "exit_btn" is 160 x 70 pixels; the game
// needs 160 x 78 (3 frames of 26)'. Reads only the pictures' headers.
void CheckGameLibrary(const TRK8Library& Library);

// A language's library beside cbg.rk8: Base's palette, and every picture in
// it one of Base's, at the same size, and whole (each is decoded once).
// Throws naming the first fault found.
void CheckLanguageLibrary(TRK8Library& Language, const TRK8Library& Base);

// The smallest picture that holds every glyph of Metrics.
void FontPictureSize(const TRK8FontMetrics& Metrics, int& Width, int& Height);
