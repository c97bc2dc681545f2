#pragma once
// TTileBG: wallpaper made of copies of one library picture laid edge to
// edge, the grid anchored at the control's own (0, 0) so that partial
// repaints line up. It fills its parent and lets every mouse event through
// to what lies below. Without a library or picture it shows a black
// diagonal-cross hatch.

#include <QString>
#include <QWidget>

#include "controls/BackingStore.h"
#include "controls/LibraryReference.h"

class TImageNode;
class TRK8ImageData;
class TRK8Library;

class TTileBG : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString ImageName READ ImageName WRITE SetImageName)

public:
    explicit TTileBG(QWidget* Parent = nullptr);
    ~TTileBG() override;

    // The library of backgrounds that were given none; separate from the
    // buttons' one.
    static void SetGlobalImageLibrary(TRK8Library* Library);
    static TRK8Library* GlobalImageLibrary() { return FGlobalLibrary; }

    void SetImageLibrary(TRK8Library* Library);
    // Attaches the class-wide library first when the control has none.
    TRK8Library* GetImageLibrary();
    // The tile's surface, loading it first if possible; nullptr without it.
    TRK8ImageData* GetImageData();
    void ReleaseImages();

    QString ImageName() const { return FImageName; }
    // Reloads the tile; a name the library does not hold leaves the control
    // without it. A load failure releases it and passes on.
    void SetImageName(const QString& Name);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Draws the tiles over the device context's clip box.
    void Paint();
    void PaintPlaceholder();

    static TLibraryReference FGlobalLibrary;

    TLibraryReference FLibrary;
    TImageNode* FNode = nullptr;
    TRK8ImageData* FTile = nullptr;
    TBackingStore FBacking{*this};
    QString FImageName;
};
