// cbg_artgen: draws every picture of cbg.rk8, builds their shared palette and writes
// the indexed pictures with the packer's recipe, plus the desktop icons and cursors.
// With --density 2 or 3 it draws the same pictures for cbg@2x.rk8 or cbg@3x.rk8,
// the languages' ones included.
//
//   cbg_artgen OUTDIR [--density K] [--preview FILE.png]

#include "art/Generator.h"
#include "art/Paint.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#ifdef CBG_HAVE_OPENMP
#include <omp.h>
#endif

int main(int argc, char** argv) {
#ifdef CBG_HAVE_OPENMP
    // libimagequant sums in parallel; one thread keeps the palette identical on every run.
    omp_set_num_threads(1);
#endif
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString outDir, preview;
    int density = 1;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--preview" && i + 1 < args.size())
            preview = args[++i];
        else if (args[i] == "--density" && i + 1 < args.size())
            density = args[++i].toInt();
        else if (outDir.isEmpty() && !args[i].startsWith("--"))
            outDir = args[i];
        else {
            std::fprintf(stderr, "usage: cbg_artgen OUTDIR [--density K] [--preview FILE.png]\n");
            return 2;
        }
    }
    if (outDir.isEmpty()) {
        std::fprintf(stderr, "usage: cbg_artgen OUTDIR [--density K] [--preview FILE.png]\n");
        return 2;
    }
    try {
        art::SetDensity(density);
        art::Generate(outDir, preview);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cbg_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
