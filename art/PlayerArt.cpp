/*
 * Paints the two player panels and their turn indicators in their slots' colours. A panel is
 * painted over a piece cut from the board's panel image, so what shows outside its rounded corners
 * matches the spot where it will sit. Both public functions draw the indicator through the same
 * routine, so the unlit one built into the panel and the separate ones agree in shape and place.
 * Nothing is kept between calls.
 */
#include "art/PlayerArt.h"

#include "art/BoardArt.h"
#include "art/ButtonArt.h"
#include "art/Paint.h"
#include "art/Theme.h"
#include "art/Words.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace art {

namespace {

const QColor Inset(58, 36, 20); // the dark field behind the indicator

// Slot 1 takes orange and any other value blue; the two helpers below split the same way.
QColor SlotColour(int slot) {
    return slot == 1 ? theme::Orange : theme::Blue;
}
QColor SlotLight(int slot) {
    return slot == 1 ? theme::OrangeLight : theme::BlueLight;
}
QColor SlotDark(int slot) {
    return slot == 1 ? theme::OrangeDark : theme::BlueDark;
}

void PanelFrame(QPainter& p, int slot, bool pressed) {
    const QRect r(0, 0, PlayerWidth, PlayerHeight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outer;
    // The half-pixel inset puts the centre of the 1-wide pen on pixel centres, so the antialiased
    // edge stays crisp and inside the frame.
    outer.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(QPen(theme::WoodDeep, 1));
    p.setBrush(pressed ? SlotDark(slot) : SlotColour(slot));
    p.drawPath(outer);
    // Restoring drops the antialiasing, pen and brush, so the rim and fields below are plain
    // fills.
    p.restore();
    // The rim in the slot's colour: raised, or pressed in while the mouse holds it.
    const QColor top = pressed ? SlotDark(slot) : SlotLight(slot);
    // Swapping light and dark between the top-left and bottom-right edges is what makes the panel
    // look pushed in.
    const QColor bottom = pressed ? SlotLight(slot) : SlotDark(slot);
    p.fillRect(QRect(5, 1, PlayerWidth - 10, 1), top);
    p.fillRect(QRect(1, 5, 1, PlayerHeight - 10), top);
    p.fillRect(QRect(5, PlayerHeight - 2, PlayerWidth - 10, 1), bottom);
    p.fillRect(QRect(PlayerWidth - 2, 5, 1, PlayerHeight - 10), bottom);
    // Inside: a dark field for the indicator, the cream strip for the name.
    p.fillRect(QRect(3, 3, PlayerWidth - 6, 30), Inset);
    p.fillRect(QRect(3, 3, PlayerWidth - 6, 1), Shade(Inset, 0.6));
    p.fillRect(theme::NameStrip, theme::Cream);
}

// Draws at the painter's origin, so a caller placing it inside a panel must translate first.
void IndicatorFace(QPainter& p, int slot, bool on) {
    const QRectF pill(0.5, 1.5, IndicatorWidth - 1, IndicatorHeight - 3);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (on) {
        QLinearGradient g(pill.topLeft(), pill.bottomLeft());
        g.setColorAt(0, Shade(SlotLight(slot), 1.25));
        g.setColorAt(0.5, SlotLight(slot));
        g.setColorAt(1, SlotColour(slot));
        p.setPen(QPen(QColor(255, 250, 230), 1.4));
        p.setBrush(g);
    } else {
        p.setPen(QPen(Shade(SlotDark(slot), 0.8), 1));
        p.setBrush(Mix(Inset, SlotDark(slot), 0.55));
    }
    p.drawRoundedRect(pill, 10, 10);
    // A tile of the slot's colour tells the players apart even before they read.
    const QRectF tile(4.5, 4.5, 15, 15);
    p.setPen(QPen(on ? QColor(255, 255, 255) : Shade(SlotDark(slot), 0.8), 1));
    p.setBrush(on ? SlotColour(slot) : Mix(Inset, SlotColour(slot), 0.5));
    p.drawRoundedRect(tile, 3, 3);
    p.restore();
    const QRawFont font = LoadFont(Face::SansBold, 13);
    const QString text = Words().player.arg(slot);
    // The text starts at 22, just right of the tile, which ends at 19.5, and has 92 - 26 = 66
    // units of width.
    const QRectF textBox(22, 1, IndicatorWidth - 26, IndicatorHeight - 2);
    RequireFit(font, text, textBox.width());
    if (on)
        CentredText(p, textBox, text, font, slot == 1 ? QColor(70, 28, 0) : QColor(255, 255, 255),
                    slot == 1 ? QColor(255, 226, 180) : theme::BlueDark);
    else
        CentredText(p, textBox, text, font, Mix(Inset, SlotLight(slot), 0.7), QColor(20, 12, 6));
}

} // namespace

ArtPicture MakePlayerPanel(int slot) {
    const QPoint at = slot == 1 ? theme::Player1At : theme::Player2At;
    const QImage back = Cut(PanelImage(), QRect(at, QSize(PlayerWidth, PlayerHeight)));
    QImage image = StackFrames(back, 2, [&](QPainter& p, int k) {
        PanelFrame(p, slot, k == 1);
        // The panel carries its slot's indicator, off, until the game draws it.
        p.translate(IndicatorAt);
        // Drawn after the frame, whose dark field would otherwise cover it.
        IndicatorFace(p, slot, false);
    });
    std::vector<QRect> exact;
    // The name strip of each stacked frame: the pressed one lies one panel height, 60, further
    // down.
    for (int k = 0; k < 2; ++k)
        exact.push_back(theme::NameStrip.translated(0, k * PlayerHeight));
    return {QString("player%1").arg(slot), image, exact, false, 2};
}

ArtPicture MakeTurnIndicator(int slot, bool on) {
    QImage image = NewImage(IndicatorWidth, IndicatorHeight, Inset);
    QPainter p(&image);
    IndicatorFace(p, slot, on);
    // Painting has to end before the image is handed over in the result.
    p.end();
    return {QString("p%1turn%2").arg(slot).arg(on ? "" : "x"), image, {}, false, 3};
}

} // namespace art
