#pragma once
// A picture library that cannot be used, told as a player can follow it:
// which file, and what is wrong with it in words rather than in the image
// code's terms ("Decode: output line overflow").

#include <QString>

#include <stdexcept>
#include <string>

class ELibraryUnusable : public std::runtime_error {
public:
    // Cause is what the image code or the library check raised.
    ELibraryUnusable(const std::string& File, const std::exception& Cause);
    const std::string& File() const { return FFile; }
    // What is wrong with it, in words.
    const std::string& Problem() const { return FProblem; }

private:
    ELibraryUnusable(const std::string& File, const QString& Problem);
    std::string FFile;
    std::string FProblem;
};

// What the image code's exception text means for the file it came from.
QString LibraryProblemInWords(const std::string& What);
