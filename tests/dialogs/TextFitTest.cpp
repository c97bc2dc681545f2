// The forms were laid out for other fonts: every caption must still fit its
// control in the fonts the dialogs use, in English and in each of the game's
// languages, and a translated dialog shows no English text.

#include "dialogs/About.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/Players.h"
#include "game/CbgGame.h"
#include "settings/GameContext.h"
#include "settings/Language.h"
#include "store/Roster.h"
#include "tests/support/GameLanguages.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The fonts are the free ones with the forms' metrics, not a fallback.
void ExpectFontsInstalled(const QWidget& Dialog) {
    // QFontInfo tells which font is really used, where the widget's own font() only tells which
    // one was asked for. A missing font would be replaced silently and make every measurement
    // below meaningless.
    for (const QWidget* w : Dialog.findChildren<QWidget*>()) {
        const QString family = QFontInfo(w->font()).family();
        EXPECT_TRUE(family == "Liberation Sans" || family == "Liberation Serif")
            << w->objectName().toStdString() << ": " << family.toStdString();
    }
}

// Context only labels failures with the language and dialog. Hidden children are measured too,
// since findChildren does not look at visibility.
void ExpectTextsFit(const QWidget& Dialog, const std::string& Context) {
    for (const QLabel* label : Dialog.findChildren<QLabel*>()) {
        const QFontMetrics m(label->font());
        // The text is laid out in a rectangle of the label's size, but the result may be larger
        // than that. A wrapped text that is too long grows in height, an unwrapped one in width,
        // so both are compared.
        const QRect need = m.boundingRect(
            QRect(QPoint(0, 0), label->size()),
            int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
        EXPECT_LE(need.width(), label->width())
            << Context << " " << label->objectName().toStdString() << ": "
            << label->text().toStdString();
        EXPECT_LE(need.height(), label->height())
            << Context << " " << label->objectName().toStdString() << ": "
            << label->text().toStdString();
    }
    for (const QCheckBox* box : Dialog.findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        // The caption starts after the tick box and the gap behind it, so both widths, taken from
        // the current style, count against the control's width.
        const int indicator =
            box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
            box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        EXPECT_LE(indicator + QFontMetrics(box->font()).horizontalAdvance(box->text()),
                  box->width())
            << Context << " " << box->objectName().toStdString();
    }
    for (const QPushButton* button : Dialog.findChildren<QPushButton*>()) {
        // The ampersand only marks the shortcut key and is not drawn as a character. Eight pixels
        // are kept free beside the text: a button 75 wide may hold a caption of at most 67.
        const QString text = QString(button->text()).remove('&');
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(text) + 8, button->width())
            << Context << " " << button->objectName().toStdString();
    }
}

using TTexts = std::map<std::string, QString>;

// The captions of every label, button and check box, and the title.
void AddTexts(TTexts& Out, const QWidget& Dialog, const std::string& Context) {
    // Keys are made of the context and the object name, such as "Players title". Callers leave the
    // language out of the context, so that the maps of two languages can be compared key by key.
    Out[Context + " title"] = Dialog.windowTitle();
    for (const QLabel* label : Dialog.findChildren<QLabel*>())
        Out[Context + " " + label->objectName().toStdString()] = label->text();
    // QAbstractButton covers push buttons and check boxes in one pass.
    for (const QAbstractButton* button : Dialog.findChildren<QAbstractButton*>())
        Out[Context + " " + button->objectName().toStdString()] = button->text();
}

// Shows both dialogs, checks that their texts fit, and returns the texts.
TTexts CheckDialogs(const std::string& Language) {
    // The dialogs are built anew on each call and take their texts from the language in force at
    // that moment. The Language argument does not switch anything, it only goes into the failure
    // messages.
    TTexts texts;
    TCbgGame game;
    TRoster roster;
    roster.Add("Human", true);
    roster.Add("Computer*2", true);
    game.SetPlayerEntry(1, "Human");
    TDlgPlayers players(game, roster);
    players.SetTag(1);
    players.show(); // a built-in name: its notice shows
    ExpectFontsInstalled(players);
    ExpectTextsFit(players, Language + " Players");
    AddTexts(texts, players, "Players");

    TGameContext context;
    TDlgAbout about(context, nullptr);
    ExpectFontsInstalled(about);
    // The timer's handler is called by hand, once for each promo line, so no time has to pass. The
    // number in the key keeps one step's texts from overwriting those of the step before.
    for (size_t i = 0; i < PromoLines.size(); ++i) {
        about.tmrFlashTimer();
        ExpectTextsFit(about, Language + " About");
        AddTexts(texts, about, "About " + std::to_string(i));
    }
    return texts;
}

// Texts a translation keeps: names, the web address, the version, and words
// a language writes as English does.
bool KeptInEveryLanguage(const std::string& What) {
    // Only the end of the key is compared, so the dialog's name and the step number in front do
    // not matter.
    return What.ends_with("lblURL") || What.ends_with("lblVersion") || What.ends_with("Label1");
}
// Words are listed without their ampersand, as the test strips it before comparing. A language
// missing here is treated like one with an empty list.
const std::map<std::string, std::vector<QString>> SharedWords = {
    {"de", {"OK"}},           {"fr", {"OK", "Expert"}}, {"it", {"OK"}},
    {"nl", {"OK", "Expert"}}, {"pt", {"OK"}},           {"es", {}},
};

TEST(DialogTexts, FitTheirControls) {
    CheckDialogs("en");
}

class DialogLanguage : public testing::TestWithParam<std::string> {};

TEST_P(DialogLanguage, ShowsNoEnglishTextAndFits) {
    // The English texts must be collected before the TLanguage object exists, since from then on
    // new dialogs come up translated. That object has to live until the second call has returned.
    const TTexts english = CheckDialogs("en");
    const TLanguage language(QLocale(QString::fromStdString(GetParam())),
                             QStringLiteral(CBG_BIN_DIR "/translations"));
    // Without this stop, a translation that failed to load would show up as a long list of
    // captions left in English.
    ASSERT_EQ(language.Code().toStdString(), GetParam());
    const TTexts translated = CheckDialogs(GetParam());
    const auto found = SharedWords.find(GetParam());
    const std::vector<QString> shared =
        found == SharedWords.end() ? std::vector<QString>{} : found->second;
    for (const auto& [what, text] : translated) {
        // Both maps come from the same widgets and steps, so each key is expected in the English
        // one; at() throws if it is not.
        const QString& source = english.at(what);
        // An empty source has nothing to translate. A German "&OK" becomes "OK", is found in the
        // list for "de" and is passed over as well.
        if (source.isEmpty() || KeptInEveryLanguage(what) ||
            std::find(shared.begin(), shared.end(), QString(text).remove('&')) != shared.end())
            continue;
        EXPECT_NE(text.toStdString(), source.toStdString()) << what << " is left in English";
    }
}

// The language code becomes the end of the test's name. GoogleTest takes only letters, digits and
// underscores there, so a code with a hyphen would be refused.
INSTANTIATE_TEST_SUITE_P(Languages, DialogLanguage, testing::ValuesIn(GameLanguages()),
                         [](const auto& Info) { return Info.param; });

} // namespace
