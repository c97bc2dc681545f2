// Looks an icon up by name the way a desktop menu does: in the hicolor
// theme, across the given icon folders in order (the theme's index comes
// from whichever holds it). Prints one line per size found, "<w>x<h>", after
// checking that the picture at that size really loads at that size.
//   cbg_icon_lookup NAME ICON_FOLDER...
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: cbg_icon_lookup NAME ICON_FOLDER...\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList folders;
    for (int i = 2; i < argc; ++i)
        folders << QString::fromLocal8Bit(argv[i]);
    QIcon::setThemeSearchPaths(folders);
    QIcon::setThemeName("hicolor");
    const QIcon icon = QIcon::fromTheme(QString::fromLocal8Bit(argv[1]));
    int status = icon.isNull() ? 1 : 0;
    for (const QSize& size : icon.availableSizes()) {
        const QSize loaded = icon.pixmap(size).size();
        std::printf("%dx%d\n", size.width(), size.height());
        if (loaded != size) {
            std::fprintf(stderr, "%dx%d loads as %dx%d\n", size.width(), size.height(),
                         loaded.width(), loaded.height());
            status = 1;
        }
    }
    return status;
}
