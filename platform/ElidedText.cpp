/*
 * Copies a text from left to right, whitespace outside quotes unchanged, and passes each quoted or
 * unspaced run through ElideMiddle, which cuts longer ones to MaxRun characters.
 */
#include "platform/ElidedText.h"

#include <algorithm>

namespace {

const QChar Ellipsis(0x2026);

QString ElideMiddle(QStringView Run, qsizetype MaxRun) {
    if (Run.size() <= MaxRun)
        return Run.toString();
    // For MaxRun 100 the head gets 49 characters and the tail 50, which with the ellipsis makes
    // 100.
    const qsizetype head = (MaxRun - 1) / 2;
    return Run.left(head).toString() + Ellipsis + Run.right(MaxRun - 1 - head).toString();
}

} // namespace

QString ElideLongRuns(const QString& Text, qsizetype MaxRun) {
    const QStringView text(Text);
    QString out;
    out.reserve(std::min(Text.size(), qsizetype(4096)));
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            out += text[i++];
            continue;
        }
        // A quoted run, spaces and all, when its closing quote is there.
        const qsizetype close = text[i] == '"' ? text.indexOf('"', i + 1) : -1;
        if (close > i) {
            out += '"' + ElideMiddle(text.mid(i + 1, close - i - 1), MaxRun) + '"';
            i = close + 1;
            continue;
        }
        // Starting past i takes in an unpaired quote, so the outer loop moves on.
        qsizetype end = i + 1;
        while (end < text.size() && !text[end].isSpace() && text[end] != '"')
            ++end;
        out += ElideMiddle(text.mid(i, end - i), MaxRun);
        i = end;
    }
    return out;
}
