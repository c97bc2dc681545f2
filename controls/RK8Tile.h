#pragma once
// TTileBG: wallpaper made of copies of one library picture laid edge to
// edge, the grid anchored at the control's own (0, 0) so that partial
// repaints line up. It fills its parent and lets every mouse event through
// to what lies below. Without a library or picture it shows a black
// diagonal-cross hatch.

#include <QString>
#include <QWidget>

#include "controls/BackingStore.h"
#include "controls/LibraryPictures.h"

class TImageNode;
class TRK8ImageData;
class TRK8Library;

class TTileBG : public QWidget, public TClassWidePictures<TTileBG> {
    Q_OBJECT
    Q_PROPERTY(QString ImageName READ ImageName WRITE SetImageName)

public:
    explicit TTileBG(QWidget* Parent = nullptr);
    ~TTileBG() override;

    // The tile's surface.
    TRK8ImageData* GetImageData() const override;
    void ReleaseImages() override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Draws the tiles over the device context's clip box.
    void Paint();
    void PaintPlaceholder();
    void LoadImages(TRK8Library& Library, const std::string& Name) override;
    void ShowImages() override;

    TImageNode* FNode = nullptr;
    TRK8ImageData* FTile = nullptr;
    TBackingStore FBacking{*this};
};
