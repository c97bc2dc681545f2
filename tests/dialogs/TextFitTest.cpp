// The forms were laid out for other fonts: every caption must still fit its
// control in the fonts the dialogs use.

#include "dialogs/About.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/Players.h"
#include "game/CbgGame.h"
#include "window/Roster.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <string>

namespace {

// The fonts are the free ones with the forms' metrics, not a fallback.
void ExpectFontsInstalled(const QWidget& Dialog) {
    for (const QWidget* w : Dialog.findChildren<QWidget*>()) {
        const QString family = QFontInfo(w->font()).family();
        EXPECT_TRUE(family == "Liberation Sans" || family == "Liberation Serif")
            << w->objectName().toStdString() << ": " << family.toStdString();
    }
}

void ExpectTextsFit(const QWidget& Dialog, const std::string& Context) {
    for (const QLabel* label : Dialog.findChildren<QLabel*>()) {
        const QFontMetrics m(label->font());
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
        const int indicator =
            box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
            box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        EXPECT_LE(indicator + QFontMetrics(box->font()).horizontalAdvance(box->text()),
                  box->width())
            << Context << " " << box->objectName().toStdString();
    }
    for (const QPushButton* button : Dialog.findChildren<QPushButton*>()) {
        const QString text = QString(button->text()).remove('&');
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(text) + 8, button->width())
            << Context << " " << button->objectName().toStdString();
    }
}

TEST(DialogTexts, FitTheirControls) {
    TCbgGame game;
    TRoster roster;
    roster.Add("Human", true);
    roster.Add("Computer*2", true);
    game.SetPlayerEntry(1, "Human");
    TDlgPlayers players(game, roster);
    players.SetTag(1);
    players.show(); // a built-in name: its notice shows
    ExpectFontsInstalled(players);
    ExpectTextsFit(players, "Players");

    TDlgAbout about(nullptr);
    ExpectFontsInstalled(about);
    for (size_t i = 0; i < PromoLines.size(); ++i) {
        about.tmrFlashTimer();
        ExpectTextsFit(about, "About");
    }
}

} // namespace
