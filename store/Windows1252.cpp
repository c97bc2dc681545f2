#include "store/Windows1252.h"

namespace {

// Codes 0x80..0x9F; 0 where the code page leaves the code undefined (such a
// byte is read as the control character of the same number).
const char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QString FromWindows1252(const std::string& Bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(Bytes.size()));
    for (const char c : Bytes) {
        const auto b = static_cast<unsigned char>(c);
        const char16_t u = (b >= 0x80 && b < 0xA0 && High[b - 0x80]) ? High[b - 0x80] : b;
        text.append(QChar(u));
    }
    return text;
}

std::string ToWindows1252(const QString& Text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(Text.size()));
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t u = Text[i].unicode();
        // A character outside the basic plane is one character, one "?".
        if (QChar::isHighSurrogate(u) && i + 1 < Text.size() &&
            QChar::isLowSurrogate(Text[i + 1].unicode())) {
            bytes += '?';
            ++i;
            continue;
        }
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = static_cast<char>(u);
        } else {
            for (int k = 0; k < 32; ++k)
                if (High[k] && High[k] == u)
                    b = static_cast<char>(0x80 + k);
            if (b == '?' && u >= 0x80 && u < 0xA0)
                b = static_cast<char>(u); // undefined codes stand for themselves
        }
        bytes += b;
    }
    return bytes;
}
