// The main window in each language: every text it shows or tells is the
// language's own (words the language shares with English aside), and the
// lines drawn with the bitmap font fit the strip under the board whole.

#include "controls/RK8Font.h"
#include "controls/VelButton.h"
#include "imagelib/RK8Lib.h"
#include "pictures/LanguagePictures.h"
#include "settings/Language.h"
#include "store/Windows1252.h"
#include "surfaces/RK8ImageData.h"
#include "tests/support/GameLanguages.h"
#include "tests/translations/Catalogues.h"
#include "tests/window/GameWindow.h"
#include "window/BoardGeometry.h"
#include "window/GameActions.h"
#include "window/StatusLine.h"

#include <QAction>
#include <QSet>
#include <gtest/gtest.h>

#include <map>

namespace {

// The strip under the board that the status and result lines share.
constexpr int32_t StripWidth = 400;

// A win for player 1 along the row Y = 1, Q = 1, players taking turns.
const TCellPos ShortWin[] = {{1, 1, 1}, {1, 1, 4}, {2, 1, 1}, {2, 1, 4},
                             {3, 1, 1}, {3, 1, 4}, {4, 1, 1}};

using TTexts = std::map<std::string, QString>;

void ClickCell(TFormCBG& F, const TCellPos& C) {
    const TRect cellBox = CellRect(TCellPos{C.X, C.Y, C.Q});
    const TPoint pos{cellBox.Left, cellBox.Top};
    F.pbxMainMouseDown(pos.X + 10, pos.Y + 10);
}

// A bitmap-font line as drawn: it must fit the strip whole.
void Line(TTexts& Out, TFormCBG& F, const std::string& What, const std::string& Bytes) {
    EXPECT_LE(F.FFont->TextWidth(Bytes), StripWidth) << What << ": " << Bytes;
    Out[What] = FromWindows1252(Bytes);
}

void Status(TTexts& Out, TFormCBG& F, const std::string& What) {
    F.FlushDisplay();
    const std::string drawn = F.Status->Drawn();
    EXPECT_FALSE(drawn.empty()) << What;
    Line(Out, F, What, drawn);
}

// Every text of the window, through a short game of each kind.
TTexts WindowTexts() {
    TTexts out;
    TGameWindow w;
    int action = 0;
    for (const QAction* a : w->findChildren<QAction*>()) {
        ++action;
        out["action " + std::to_string(action)] = a->text();
        out["action tip " + std::to_string(action)] = a->toolTip();
    }
    for (const TVelButton* b : w->findChildren<TVelButton*>()) {
        out["button name " + b->objectName().toStdString()] = b->accessibleName();
        out["button tip " + b->objectName().toStdString()] = b->toolTip();
    }
    Status(out, *w, "status idle");
    w->Game().SetPlayerEntry(2, "Computer*0");
    w->Game().StartButtonClick();
    Status(out, *w, "status person");
    ClickCell(*w, {1, 1, 1});
    Status(out, *w, "status computer");
    ClickCell(*w, {2, 2, 2});
    Status(out, *w, "status wait");
    w->Game().ExitButtonClick();

    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    ClickCell(*w, {1, 1, 1});
    ClickCell(*w, {1, 1, 1});
    Status(out, *w, "status taken");
    w->Game().ExitButtonClick();
    w->Game().StartButtonClick();
    for (const TCellPos& C : ShortWin)
        w->Game().HumanMove(C);
    EXPECT_EQ(w->Game().FGameState, TGameState::gsOver);
    Line(out, *w, "result win", w->Game().FStatusText);
    w->Game().StartButtonClick();
    w->Game().FWinner = TWinner::wnNone;
    w->Game().SetGameState(TGameState::gsOver);
    Line(out, *w, "result draw", w->Game().FStatusText);
    return out;
}

// Words each language writes as English does.
const std::map<QString, QSet<QString>> SharedWords = {
    {"de", {"Start"}},  {"fr", {"Expert"}}, {"nl", {"Start", "Expert"}},
    {"es", {"Manual"}}, {"pt", {"Manual"}},
};

class WindowLanguage : public testing::TestWithParam<std::string> {};

TEST_P(WindowLanguage, ShowsNoEnglishTextAndFitsTheStrip) {
    const TTexts english = WindowTexts();
    const QString code = QString::fromStdString(GetParam());
    const TLanguage language(QLocale(code), BuiltCatalogueFolder());
    ASSERT_EQ(language.Code(), code);
    const TTexts translated = WindowTexts();
    ASSERT_EQ(translated.size(), english.size());
    const auto shared = SharedWords.find(code);
    for (const auto& [what, text] : translated) {
        const QString& source = english.at(what);
        if (source.isEmpty())
            continue;
        if (shared != SharedWords.end() && shared->second.contains(text))
            continue;
        EXPECT_NE(text.toStdString(), source.toStdString()) << what << " is left in English";
    }
}

std::vector<uint8_t> Region(TFormCBG& F, const TRect& R) {
    std::vector<uint8_t> pixels;
    for (int y = R.Top; y < R.Bottom; ++y)
        for (int x = R.Left; x < R.Right; ++x)
            pixels.push_back(F.FWork->GetPixel(TPoint{x, y}));
    return pixels;
}

// Every image button's look by picture name; buttons sharing a picture one after another.
std::map<std::string, std::vector<uint8_t>> ButtonLooks(TFormCBG& F) {
    std::map<std::string, std::vector<uint8_t>> looks;
    for (TVelButton* b : F.findChildren<TVelButton*>()) {
        b->GetImageLibrary();
        TRK8ImageData* surface = b->GetImageData();
        if (!surface)
            continue;
        std::vector<uint8_t>& look = looks[b->ImageName().toStdString()];
        const TRect r = surface->GetBounds();
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                look.push_back(surface->GetPixel(TPoint{x, y}));
    }
    return looks;
}

// The title in the background, the rules page and every image button, as drawn.
struct TLooks {
    std::map<std::string, std::vector<uint8_t>> Buttons;
    std::vector<uint8_t> Title, Rules;
};

TLooks WindowLooks() {
    TGameWindow w;
    TLooks looks;
    looks.Buttons = ButtonLooks(*w);
    looks.Title = Region(*w, TRect{55, 7, 55 + 82, 7 + 121});
    w->Game().RulesButtonClick(true);
    looks.Rules = Region(*w, TRect{6, 149, 6 + 184, 149 + 225});
    return looks;
}

// One window at a time: the image buttons share one global library.
TEST_P(WindowLanguage, DrawsThePicturesWithWordsFromItsLibrary) {
    const TLooks english = WindowLooks();
    const QString code = QString::fromStdString(GetParam());
    TRK8Library pictures;
    pictures.Open(QStringLiteral(CBG_BIN_DIR "/") +
                  QString::fromStdString(LanguageLibraryName(code, 1)));
    const TLanguage language(QLocale(code), BuiltCatalogueFolder());
    const TLooks translated = WindowLooks();
    ASSERT_EQ(translated.Buttons.size(), english.Buttons.size());
    int fromLanguage = 0;
    for (const auto& [name, look] : translated.Buttons) {
        const bool own = pictures.ImageExists(name);
        fromLanguage += own;
        EXPECT_EQ(look != english.Buttons.at(name), own) << name;
    }
    EXPECT_GT(fromLanguage, 0);
    EXPECT_NE(translated.Title, english.Title);
    EXPECT_NE(translated.Rules, english.Rules);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage, testing::ValuesIn(GameLanguages()),
                         [](const auto& Info) { return Info.param; });

} // namespace
