/*
 * Runs RefuseUnusableScaleFactor on values of QT_SCALE_FACTOR and checks both its warning and what
 * it leaves in the environment. Warned sets or clears the variable, then returns the text written
 * to a scratch stream. The variable belongs to the whole process, so the test clears it at the
 * end.
 */
#include "platform/ScaleFactorCheck.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Warned(const QByteArray* Value) {
    if (Value)
        qputenv("QT_SCALE_FACTOR", *Value);
    else
        qunsetenv("QT_SCALE_FACTOR");
    std::FILE* warnings = std::tmpfile();
    RefuseUnusableScaleFactor(warnings);
    // A stream must be repositioned between writing and reading, and the text starts at its
    // beginning.
    std::rewind(warnings);
    std::string text;
    for (int c; (c = std::fgetc(warnings)) != EOF;)
        text += char(c);
    std::fclose(warnings);
    return text;
}

TEST(ScaleFactorCheck, AScaleOutsideTheRangeIsToldAndBecomesOne) {
    const struct {
        QByteArray Value;
        bool Refused;
    } cases[] = {
        {"-1", true}, {"0", true},    {"0.4", true}, {"100", true},    {"8.5", true}, {"abc", true},
        {"", true},   {"0.5", false}, {"2", false},  {" 1.5 ", false}, {"8", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value.toStdString());
        const std::string text = Warned(&c.Value);
        if (c.Refused) {
            EXPECT_EQ(text, "cubango: QT_SCALE_FACTOR=" + c.Value.toStdString() +
                                " is not a scale from 0.5 to 8; using 1\n");
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1");
        } else {
            EXPECT_EQ(text, "");
            // An accepted value stays byte for byte: " 1.5 " keeps its spaces.
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), c.Value);
        }
    }
    EXPECT_EQ(Warned(nullptr), "");
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    // A runaway value is cut in its line.
    const QByteArray huge(100000, '9');
    EXPECT_LT(Warned(&huge).size(), 200u);
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace
