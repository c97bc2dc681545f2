// The baseline of the start-up benchmark: the least a Qt program does to
// show one 592 x 413 picture in a window of its own; a picture k times that
// size is shown 1:1 on a screen scaled by k (QT_SCALE_FACTOR).

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QImage picture = QImage(argc > 1 ? argv[1] : "").convertToFormat(QImage::Format_RGB32);
    TPictureWindow window(picture);
    window.show();
    return QApplication::exec();
}
