/*
 * Checks that over-long runs in a message are shortened in the middle while the words around them
 * stay readable. A table of cases uses a limit of 10 characters, small enough to write out the
 * results by hand; a second test uses the default limit on a realistic message.
 */
#include "platform/ElidedText.h"

#include <gtest/gtest.h>
#include <ostream>

// Texts in failure messages as text rather than code units.
void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}

namespace {

const QString Ellipsis(QChar(0x2026));

TEST(ElidedText, LongRunsKeepTheirEndsAndEverythingElseStays) {
    const QString longPath = "/home/ann/" + QString(10000, 'x') + "/players.dat";
    const QString spacedPath = "/media/My Disk/" + QString(300, 'y') + " copy/players.dat";
    // The limit of 10 includes the ellipsis: 4 characters, the ellipsis, then 5. Between a pair of
    // quotes the run may contain spaces and the quotes do not count; an unclosed quote is an
    // ordinary character of its run, leaving "zzz as the first four.
    const struct {
        const char* Name;
        QString Text;
        QString Expected;
    } cases[] = {
        {"short text", "Cannot save \"/tmp/a\": it is a folder",
         "Cannot save \"/tmp/a\": it is a folder"},
        {"exactly the limit", QString(10, 'a'), QString(10, 'a')},
        {"one over the limit", QString(11, 'a'), QString(4, 'a') + Ellipsis + QString(5, 'a')},
        {"quoted path", "Cannot save \"" + longPath + "\": it is a device",
         "Cannot save \"/hom" + Ellipsis + "s.dat\": it is a device"},
        {"quoted path with spaces", "\"" + spacedPath + "\" is missing",
         "\"/med" + Ellipsis + "s.dat\" is missing"},
        {"bare run", "see " + longPath + " now", "see /hom" + Ellipsis + "s.dat now"},
        {"unclosed quote", "\"" + QString(20, 'z'), "\"zzz" + Ellipsis + "zzzzz"},
        {"line breaks kept", "a\n\nb", "a\n\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString elided = ElideLongRuns(c.Text, 10);
        EXPECT_EQ(elided, c.Expected) << elided.toStdString();
    }
}

TEST(ElidedText, ATenKilobytePathShrinksToTheLimit) {
    const QString text = "Unable to locate installation folder \"/x/" + QString(10240, 'p') +
                         "\". Please re-install and try again.";
    const QString elided = ElideLongRuns(text);
    // Bounds the whole message, including the sentence around the path.
    EXPECT_LT(elided.size(), 200);
    EXPECT_TRUE(elided.startsWith("Unable to locate installation folder \"/x/ppp"));
    EXPECT_TRUE(elided.endsWith("ppp\". Please re-install and try again."));
}

} // namespace
