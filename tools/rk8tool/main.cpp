// rk8tool: lists, dumps, extracts and packs image library files with the
// game's own image code, so what it shows is what the game would draw.

#include "tools/rk8tool/Commands.h"
#include "tools/rk8tool/Recipe.h"

#include "platform/ElidedText.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

const char* const Usage = "usage: rk8tool list FILE | dump FILE NAME | extract FILE NAME OUT.png | "
                          "pack RECIPE OUT.rk8 [--form auto|ready|plain|lines|runs]";

void Run(const QStringList& Args) {
    const QString Command = Args.value(0);
    if (Command == "list" && Args.size() == 2)
        ListCommand(Args[1], stdout);
    else if (Command == "dump" && Args.size() == 3)
        DumpCommand(Args[1], Args[2], stdout);
    else if (Command == "extract" && Args.size() == 4)
        ExtractCommand(Args[1], Args[2], Args[3]);
    else if (Command == "pack" && Args.size() == 3)
        PackCommand(Args[1], Args[2], TRK8Form::efAuto);
    else if (Command == "pack" && Args.size() == 5 && Args[3] == "--form")
        PackCommand(Args[1], Args[2], FormNamed(Args[4]));
    else
        throw std::runtime_error(Usage);
}

// A runaway argument (a name or path of thousands of characters) is shown
// by its start and end; a real path stays whole.
constexpr qsizetype MaxShownRun = 256;

// Qt's own warnings (a damaged PNG, for one) would add lines to stderr, which
// holds exactly one line on failure.
void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(DropQtMessage);
    // No GUI application: the library then draws for a true-colour display.
    QCoreApplication App(argc, argv);
    QStringList Args = App.arguments();
    Args.removeFirst();
    try {
        Run(Args);
        if (std::fflush(stdout) != 0)
            throw std::runtime_error("cannot write the output");
    } catch (const std::exception& E) {
        const QByteArray Line = ElideLongRuns(QString::fromUtf8(E.what()), MaxShownRun).toUtf8();
        std::fprintf(stderr, "rk8tool: %s\n", Line.constData());
        return 1;
    }
    return 0;
}
