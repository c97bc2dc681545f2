// The baselines of the start-up benchmark: the least a Qt program does to
// show one 592 x 413 picture in a window of its own; a picture k times that
// size is shown 1:1 on a screen scaled by k (QT_SCALE_FACTOR). With --about
// it also shows a 427 x 278 dialog like the game's About box, with labels,
// a check box and a button in the same four font faces, as the anchor of
// the game's start with the About box.

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <cstring>

namespace {

class TPictureWindow : public QWidget {
public:
    explicit TPictureWindow(const QImage& Picture) : FPicture(Picture) {
        setFixedSize(592, 413);
        if (!FPicture.isNull())
            FPicture.setDevicePixelRatio(FPicture.width() / 592.0);
        setWindowTitle("Bare picture");
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, FPicture); }

private:
    QImage FPicture;
};

QFont Face(const char* Family, int PixelSize, bool Bold) {
    QFont font(Family);
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    return font;
}

// The About box's texts at its places, in its faces: Liberation Sans 12
// for the form, 11 for the small print, 16 bold for the lines, Liberation
// Serif 48 bold for the title.
class TAboutLikeDialog : public QDialog {
public:
    explicit TAboutLikeDialog(QWidget* Parent) : QDialog(Parent) {
        setFixedSize(427, 278);
        setWindowTitle("About");
        setFont(Face("Liberation Sans", 12, false));
        struct TText {
            const char* Text;
            QRect Place;
            QFont Font;
        };
        const TText Texts[] = {
            {"Cubango", {132, 24, 241, 55}, Face("Liberation Serif", 48, true)},
            {"1.5", {352, 71, 27, 14}, Face("Liberation Sans", 11, false)},
            {"This game is free to play and to share",
             {42, 99, 342, 19},
             Face("Liberation Sans", 16, true)},
            {"Come by for a visit!", {31, 126, 52, 30}, font()},
            {"Lots to see and do!", {338, 126, 64, 30}, font()},
            {"cubango.example", {101, 132, 224, 19}, Face("Liberation Sans", 16, true)},
            {"The home of Cubango and more games",
             {16, 172, 397, 19},
             Face("Liberation Sans", 16, true)},
            {"Copyright the Cubango developers",
             {41, 204, 346, 14},
             Face("Liberation Sans", 11, false)},
            {"Free software under the licence that comes with it",
             {22, 220, 383, 14},
             Face("Liberation Sans", 11, false)},
        };
        for (const TText& T : Texts) {
            auto* Label = new QLabel(T.Text, this);
            Label->setGeometry(T.Place);
            Label->setFont(T.Font);
            Label->setWordWrap(true);
        }
        (new QPushButton("OK", this))->setGeometry(340, 248, 75, 25);
        (new QCheckBox("Show this screen on start-up", this))->setGeometry(4, 261, 181, 17);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool About = argc > 2 && std::strcmp(argv[2], "--about") == 0;
    const QImage picture = QImage(argc > 1 ? argv[1] : "").convertToFormat(QImage::Format_RGB32);
    TPictureWindow window(picture);
    window.show();
    TAboutLikeDialog about(&window);
    if (About)
        about.show();
    return QApplication::exec();
}
