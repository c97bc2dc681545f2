/*
 * Puts the finished pictures together into one image, as a check of how they look after colour
 * reduction. The indexed pictures are first turned into ARGB copies, held by name, and everything
 * afterwards is drawn from those copies. One composing routine runs twice, once for a game and
 * once for the rules, and the two results are laid side by side on a tiled background. Names,
 * frame counts and positions used here have to agree with the code that makes the pictures.
 */
#include "art/Preview.h"

#include "art/BoardArt.h"
#include "art/GlyphSheet.h"
#include "art/Theme.h"

#include <QPainter>
#include <map>
#include <stdexcept>

namespace art {

namespace {

// Holds the converted pictures for the whole composition; references it returns stay valid as long
// as it lives.
class View {
public:
    explicit View(const Quantised& q) {
        for (const IndexedPicture& p : q.pictures) {
            QImage rgb = p.image.convertToFormat(QImage::Format_ARGB32);
            if (p.transparent)
                for (int y = 0; y < rgb.height(); ++y)
                    for (int x = 0; x < rgb.width(); ++x)
                        if (p.image.pixelIndex(x, y) == TransparentIndex)
                            rgb.setPixel(x, y, qRgba(0, 0, 0, 0));
            pictures_[p.name] = rgb;
        }
    }

    // An unknown name throws instead of giving an empty image, so a renamed picture stops the
    // preview at once.
    const QImage& operator[](const QString& name) const {
        auto it = pictures_.find(name);
        if (it == pictures_.end())
            throw std::runtime_error("preview: no picture " + name.toStdString());
        return it->second;
    }

    // Frame k of a picture of `frames` stacked frames.
    QImage Frame(const QString& name, int frames, int k) const {
        const QImage& all = (*this)[name];
        // Frames share the height equally, so a picture 60 high with 3 frames gives 20 each, and k
        // = 1 starts at y = 20. The result is a copy that callers may paint on.
        const int h = all.height() / frames;
        return all.copy(0, k * h, all.width(), h);
    }

    // Has to add up the same advance per glyph as DrawText, its width plus 2, or centred and
    // shortened text would be misplaced.
    int TextWidth(const QString& text) const {
        int w = 0;
        for (QChar c : text)
            w += GlyphWidths[Glyph(c)] + 2;
        return w;
    }

    void DrawText(QPainter& p, QPoint pen, const QString& text) const {
        const QImage& font = (*this)["07ma16bt"];
        for (QChar c : text) {
            const int g = Glyph(c);
            // The source cell takes one extra column on each side of the glyph, which is the 2
            // added to the advance.
            p.drawImage(pen, font,
                        QRect(GlyphLeft(g) - 1, (g / GlyphsPerRow) * GlyphCellHeight,
                              GlyphWidths[g] + 2, GlyphCellHeight));
            pen.rx() += GlyphWidths[g] + 2;
        }
    }

private:
    static int Glyph(QChar c) {
        const int code = c.unicode();
        // The sheet skips codes 0..31 and 128..159: space gives 0, 127 gives 95 and 160 carries on
        // at 96. Text must not hold characters from the skipped ranges.
        return code < 128 ? code - 32 : code - 64; // the preview only writes Latin-1 text
    }
    std::map<QString, QImage> pictures_;
};

// Which picture each cell shows, and its owner: a game some moves in.
constexpr const char* Owners[8] = {"0012 0010", "2100 0320", "0001 1203", "0210 0100",
                                   "1020 0210", "0301 2000", "0120 1002", "2000 0120"};

// Walks 4 x 4 blocks of four cells, with q running 1, 2 on the top row and 3, 4 on the bottom one.
// In the tile sheet the owner picks the column and the picture the row.
void DrawBoard(QPainter& p, const View& v, bool rules) {
    const QImage& tiles = v["tileset2"];
    for (int by = 1; by <= 4; ++by)
        for (int bx = 1; bx <= 4; ++bx)
            for (int q = 1; q <= 4; ++q) {
                const QPoint corner =
                    theme::BlockCorner(bx, by) +
                    QPoint(q % 2 == 0 ? theme::CellSize : 0, q >= 3 ? theme::CellSize : 0);
                const int row = (by - 1) * 2 + (q - 1) / 2, col = (bx - 1) * 2 + (q - 1) % 2;
                // The extra 1 steps over the space in the middle of each string. For bx = 3, by =
                // 2, q = 4 the row is 3 and the column 5, so character 6 of "0210 0100" gives
                // owner 1.
                int owner = Owners[row][col + (col >= 4 ? 1 : 0)] - '0';
                const bool border = bx == 1 || bx == 4 || by == 1 || by == 4;
                // Since q * 7 leaves 3, 2, 1, 0 modulo 4, the four cells of a block show four
                // different pictures.
                int picture = (bx * 3 + by * 5 + q * 7) % 4; // 0..3
                if (border && q == ((bx + by) % 4) + 1)
                    picture = -1;
                if (rules)
                    owner = (by == 2 && q == 3) ? 3 : 0; // an example line lit
                // Picture k shows tile k of set k, so all four sets appear.
                const int tileRow = picture < 0 ? 16 : 4 * picture + (picture + 1) % 4;
                p.drawImage(corner, v["eurobox"]);
                p.drawImage(corner + QPoint(1, 1), tiles,
                            QRect(owner * TileSize, tileRow * TileSize, TileSize, TileSize));
            }
}

void DrawPlayer(QPainter& p, const View& v, int slot, const QString& name, bool on) {
    QImage face = v.Frame(QString("player%1").arg(slot), 2, 0);
    QPainter fp(&face);
    QString fitted = name;
    // Cuts characters off the end until the name fits with 8 pixels to spare; an empty name has
    // width 0, so the loop ends.
    while (v.TextWidth(fitted) > face.width() - 8)
        fitted.chop(1);
    v.DrawText(fp, {(face.width() - v.TextWidth(fitted)) / 2, 33}, fitted);
    // Covers the unlit indicator already painted into the panel, at the same offset.
    fp.drawImage(29, 7, v[QString("p%1turn%2").arg(slot).arg(on ? "" : "x")]);
    // The face must be finished before it is drawn onto the view.
    fp.end();
    p.drawImage(slot == 1 ? theme::Player1At : theme::Player2At, face);
}

QImage ComposeView(const View& v, bool rules) {
    QImage panel = v["panel"];
    {
        // The inner scope ends this painter before the panel is read below. Painting detaches the
        // local copy, so the stored picture stays without a title for the second view.
        QPainter pp(&panel);
        pp.drawImage(theme::TitleAt, v["title"]);
    }
    QImage work(panel.size(), QImage::Format_ARGB32);
    work.fill(panel.pixel(panel.width() - 1, 0));
    QPainter p(&work);
    p.drawImage(0, 0, panel);
    DrawBoard(p, v, rules);
    const bool checked[4] = {true, false, true, true};
    for (int i = 0; i < 4; ++i)
        p.drawImage(theme::TileSetAt[i],
                    v.Frame(QString("t%1_btn").arg(i + 1), 3, checked[i] ? 1 : 0));
    if (rules) {
        p.drawImage(theme::RulesAt, v["rules"]);
        for (int i = 0; i < 3; ++i)
            p.drawImage(theme::RulesAt + theme::ExampleAt[i],
                        v.Frame("xmpl_btn", 3, i == 1 ? 1 : 0));
        p.drawImage(theme::RulesButtonAt, v.Frame("rule_btn", 3, 1));
    } else {
        DrawPlayer(p, v, 1, "Human", true);
        DrawPlayer(p, v, 2, "Computer", false);
        p.drawImage(theme::ExchangeAt, v.Frame("exch_btn", 3, 0));
        p.drawImage(theme::StartAt, v.Frame("strt_btn", 3, 2));
        p.drawImage(theme::ExitAt, v.Frame("exit_btn", 3, 0));
        p.drawImage(theme::RulesButtonAt, v.Frame("rule_btn", 3, 0));
        const QString result = "Computer wins";
        // Centres the text in the 400 pixels starting at x = 192; a text 100 wide starts at 342.
        v.DrawText(p, {(400 - v.TextWidth(result)) / 2 + 192, 380}, result);
    }
    p.end();
    return work;
}

} // namespace

QImage RenderPreview(const Quantised& q) {
    const View v(q);
    const QImage game = ComposeView(v, false), rules = ComposeView(v, true);
    constexpr int margin = 24;
    // Room for two views and three margins across. The new image has undefined pixels until the
    // tiled fill covers it.
    QImage out(2 * game.width() + 3 * margin, game.height() + 2 * margin, QImage::Format_ARGB32);
    QPainter p(&out);
    p.fillRect(out.rect(), QBrush(v["tile"]));
    p.drawImage(margin, margin, game);
    p.drawImage(2 * margin + game.width(), margin, rules);
    p.end();
    return out;
}

} // namespace art
