#pragma once
// The words drawn into the pictures, in English and in each of the game's
// languages. The generator draws the whole set once per language; the
// pictures whose words differ from the English ones go into that language's
// library.

#include <QString>
#include <vector>

namespace art {

struct PictureWords {
    QString code; // "" for English
    QString start, exit, rules;
    QString player; // "%1" is the slot
    QString tagline;
    // The rules page, line by line as it is laid out.
    QString howToPlay;
    QString intro[2];
    QString blockLine, blockCells;
    QString orBlocks[2];
    QString sameCell, samePicture;
    QString fullBoard[2];
    QString pressLamp[2];
};

// English first, then the languages in the order the build lists them.
const std::vector<PictureWords>& AllWords();

// The words the pictures are drawn with now; English until SelectWords.
const PictureWords& Words();
void SelectWords(const PictureWords& Words);

} // namespace art
