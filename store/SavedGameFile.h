#pragma once
// TSavedGameFile: "savedgame.dat" over one run, and when the game in it may
// go. The file is this run's to clear only once this run has resumed the
// game it held or written a game into it; a file this run could not use
// (another version, a player the roster lacks, a damaged one) stays as it
// is for a later start or a newer program. Its game goes as soon as a game
// ends, when the result is counted, so that a resumed game is never counted
// twice, not even after a kill.

#include "store/SavedGame.h"

#include <QByteArray>
#include <optional>
#include <string>

class TSavedGameFile {
public:
    explicit TSavedGameFile(std::string Path) : FPath(std::move(Path)) {}

    // The game the file holds; none when there is no file or it holds no
    // game. Throws std::runtime_error saying why it cannot be used.
    std::optional<TSavedGame> Read() const;
    // The game Read gave is being played: the file is this run's now.
    void Resumed() { FOurs = true; }
    // Text, from SavedGameText, replaces the file. Throws ESaveFailed.
    void Save(const QByteArray& Text);
    // The game this run keeps in the file is over: a plain file goes; a
    // link, which the player made on purpose, stays and the file it leads
    // to is left holding no game. Nothing when the file is not this run's.
    // Throws std::runtime_error (ESaveFailed for the link) naming the file.
    void Clear();

private:
    std::string FPath;
    bool FOurs = false;
};
