/*
 * Puts the image code's exception texts into translated words for the player.
 * LibraryProblemInWords matches the start of a text against a table, and ELibraryUnusable builds
 * its message from the result and the file's name, keeping both parts for its accessors.
 */
#include "pictures/LibraryProblem.h"

#include <QCoreApplication>

#include <string_view>

namespace {

// The start of the image code's messages and what each says of the file.
struct TProblemWords {
    const char* Start;
    // Only marked for translation here; the lookup happens when a problem is put into words, in
    // the language set by then.
    const char* Words;
};
// The first match wins, so a longer start must stand before a shorter one it begins with: after
// "Open:", the entry "Open: file too large" would never be reached. For example, "Decode: output
// line overflow" matches "Decode:" and becomes "the data of a picture in it is damaged".
const TProblemWords ProblemWords[] = {
    {"ValidateRK8FileHeader:", QT_TRANSLATE_NOOP("Pictures", "it is not a picture library")},
    {"Open: file too large",
     QT_TRANSLATE_NOOP("Pictures", "it is too large for a picture library")},
    {"Open:", QT_TRANSLATE_NOOP("Pictures", "the file is cut short or its records are damaged")},
    {"Decode:", QT_TRANSLATE_NOOP("Pictures", "the data of a picture in it is damaged")},
    {"LoadFromStream:", QT_TRANSLATE_NOOP("Pictures", "the data of a picture in it is damaged")},
    {"Display: segment", QT_TRANSLATE_NOOP("Pictures", "the data of a picture in it is damaged")},
    {"ReloadSegment:", QT_TRANSLATE_NOOP("Pictures", "the file changed while the game used it")},
};

} // namespace

QString LibraryProblemInWords(const std::string& What) {
    for (const TProblemWords& p : ProblemWords)
        if (std::string_view(What).starts_with(p.Start))
            return QCoreApplication::translate("Pictures", p.Words);
    // The library check and the file's opening say it in words already.
    return QString::fromStdString(What);
}

ELibraryUnusable::ELibraryUnusable(const std::string& File, const std::exception& Cause)
    : ELibraryUnusable(File, LibraryProblemInWords(Cause.what())) {}

// Both values go to one arg call, which replaces them in a single pass, so a "%2" within the
// file's name stays as it is.
ELibraryUnusable::ELibraryUnusable(const std::string& File, const QString& Problem)
    : std::runtime_error(QCoreApplication::translate("Pictures",
                                                     "The picture library \"%1\" cannot be used: "
                                                     "%2. Please re-install the game.")
                             .arg(QString::fromStdString(File), Problem)
                             .toStdString()),
      FFile(File), FProblem(Problem.toStdString()) {}
