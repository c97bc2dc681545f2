// The decoder against a plain pixel-by-pixel reading of the format, over
// random encodings of random bands: wide enough that the vector paths run,
// with lines that end near the block's end so that the exact paths run too,
// and with damaged copies that must fail with the same message.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"
#include "tests/imagelib/RK8TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

// Decodes the way the format reads, one pixel at a time. Returns the band,
// or the message of the first failure.
struct TReference {
    // The members are initialised by position in the test below, so their order matters: size,
    // escapes, flags and input first, then the state that decoding changes.
    uint16_t Width, Lines;
    uint8_t A, T, Flags;
    // The input is held by reference and not copied, so the caller's bytes must outlive the
    // reference and stay unchanged while Run works.
    const TBytes& In;
    size_t Pos = 0;
    TBytes Out;
    std::string Error;

    uint32_t LW() const { return TRK8Image::LineWidth(Width); }
    // Each read of the input goes through here, so a short stream fails at the first byte that is
    // really needed, and not before.
    uint8_t Next() {
        if (Pos >= In.size())
            throw std::string("Decode: source buffer overflow");
        return In[Pos++];
    }
    void Put(uint32_t k, uint32_t& x, uint8_t v) {
        if (x >= Width)
            throw std::string("Decode: output line overflow");
        Out[k * LW() + x++] = v;
    }
    uint8_t Below(uint32_t k, uint32_t x) const { return Out[(k - 1) * LW() + x]; }

    void Run() {
        // Zero filling the whole band up front gives the padding its value, as nothing writes
        // there later.
        Out.assign(size_t(LW()) * Lines, 0);
        try {
            if (Flags & sfSegmentRuns)
                Runs();
            else
                for (uint32_t k = 0; k < Lines; ++k)
                    Line(k);
        } catch (const std::string& e) {
            // Out may be half filled at this point, so it is only meaningful while Error is empty.
            Error = e;
        }
    }
    void Runs() {
        uint32_t p = 0;
        uint8_t v = 0;
        for (uint32_t k = 0; k < Lines; ++k)
            for (uint32_t x = 0; x < Width;) {
                if (p > 0) {
                    --p;
                } else {
                    const uint8_t b = Next();
                    v = b;
                    if (b == A) {
                        const uint8_t n = Next();
                        // One pixel is put in this same pass, so p holds one less than the run
                        // length. Counts 0 and 1 carry no value byte and stand for one and two
                        // pixels of A, hence p = n there.
                        if (n >= 2) {
                            v = Next();
                            p = n - 1;
                        } else {
                            v = A;
                            p = n;
                        }
                    }
                }
                Put(k, x, v);
            }
    }
    void Line(uint32_t k) {
        uint32_t x = 0;
        while (x < Width) {
            // Plain lines have no code byte. Taking the code as 0 sends them through the raw
            // branch, which consumes exactly Width bytes a line.
            const uint8_t code = (Flags & sfPlainLines) ? 0 : Next();
            if (k == 0 && (code == 2 || code >= 7))
                throw std::string("Decode: invalid line code");
            if (code == 0) {
                while (x < Width)
                    Put(k, x, Next());
            } else if (code <= 5) {
                // Every item that returns has written at least one pixel, so this loop ends, at
                // the latest when the input runs out.
                while (x < Width)
                    Item(k, x);
                // The XOR starts at column 0, not where the stream began, so pixels placed by an
                // earlier copy code are changed too. Copied pixels equal the line above and
                // therefore become 0.
                if (code == 2)
                    for (uint32_t i = 0; i < Width; ++i)
                        Out[k * LW() + i] ^= Below(k, i);
            } else if (code == 6) {
                const uint8_t v = Next();
                while (x < Width)
                    Put(k, x, v);
            } else if (code == 7) {
                while (x < Width)
                    Put(k, x, Below(k, x));
            } else {
                // Codes 8 to 255 are their own pixel count. After a copy of 8 in a line of 12, a
                // code of 5 fails because only 4 pixels are left.
                if (code > Width - x)
                    throw std::string("Decode: output line overflow");
                for (int i = 0; i < code; ++i)
                    Put(k, x, Below(k, x));
            }
        }
    }
    void Item(uint32_t k, uint32_t& x) {
        const uint8_t b = Next();
        uint32_t n = 1;
        uint8_t v = b;
        // T is tested before A, so with equal escapes the pair reads as a triple escape. With T =
        // 8 and A = 9, the bytes 8 8 give two 8s, 8 9 gives one 8 and 8 4 gives three 4s.
        if (b == T) {
            const uint8_t c = Next();
            n = c == T ? 2 : c == A ? 1 : 3;
            v = c == T || c == A ? T : c;
        } else if (b == A) {
            const uint8_t c = Next();
            if (c == 2) {
                if (k == 0)
                    throw std::string("Decode: copy from the preceding line in line 0");
                const uint8_t m = Next();
                const uint32_t count = m ? m : Width - x;
                if (count > Width - x)
                    throw std::string("Decode: output line overflow");
                for (uint32_t i = 0; i < count; ++i)
                    Put(k, x, Below(k, x));
                return;
            }
            // Count 2 was taken by the copy above, so c is 0 or 1 for one or two pixels of A, or
            // at least 3 for a run whose value byte follows.
            n = c < 2 ? c + 1 : c;
            v = c < 2 ? A : Next();
        }
        if (n > Width - x)
            throw std::string("Decode: output line overflow");
        for (uint32_t i = 0; i < n; ++i)
            Put(k, x, v);
    }
};

// A random well-formed encoding of a Width x Lines band.
// LiteralShare is the percentage of stream items that are single literals;
// high shares give the long literal spans that are copied in vectors.
TBytes RandomEncoding(std::mt19937& Random, uint16_t Width, uint16_t Lines, uint8_t A, uint8_t T,
                      uint8_t Flags, uint32_t LiteralShare) {
    auto pick = [&](uint32_t lo, uint32_t hi) {
        return std::uniform_int_distribution<uint32_t>(lo, hi)(Random);
    };
    // A lone A or T would be read as an escape, so literals avoid both values.
    auto literal = [&]() {
        uint8_t v;
        do
            v = static_cast<uint8_t>(pick(0, 255));
        while (v == A || v == T);
        return v;
    };
    TBytes out;
    if (Flags & sfPlainLines) {
        for (uint32_t i = 0; i < uint32_t(Width) * Lines; ++i)
            out.push_back(static_cast<uint8_t>(pick(0, 255)));
        return out;
    }
    if (Flags & sfSegmentRuns) {
        for (uint32_t left = uint32_t(Width) * Lines; left > 0;) {
            const uint32_t kind = pick(0, 99) < LiteralShare ? 0 : pick(5, 9);
            if (kind < 5) {
                out.push_back(literal());
                --left;
            } else if (kind == 5) {
                out.insert(out.end(), {A, static_cast<uint8_t>(pick(0, 1))});
                // The byte just appended is 0 or 1 and stands for one or two pixels. Taking the
                // minimum keeps the unsigned count from wrapping when the last run is longer than
                // the space left.
                left -= std::min(left, out.back() + 1u);
            } else {
                const uint8_t n = static_cast<uint8_t>(pick(2, 255));
                out.insert(out.end(), {A, n, static_cast<uint8_t>(pick(0, 255))});
                left -= std::min<uint32_t>(left, n);
            }
        }
        return out;
    }
    for (uint32_t k = 0; k < Lines; ++k) {
        uint32_t x = 0;
        while (x < Width) {
            const uint32_t rest = Width - x;
            const uint32_t group = pick(0, 9);
            if (k > 0 && group == 0 && rest >= 8) {
                const uint32_t n = pick(8, std::min<uint32_t>(rest, 255));
                out.push_back(static_cast<uint8_t>(n));
                x += n;
            } else if (k > 0 && group == 1) {
                out.push_back(7);
                x = Width;
            } else if (group == 2) {
                out.insert(out.end(), {6, static_cast<uint8_t>(pick(0, 255))});
                x = Width;
            } else if (group == 3) {
                out.push_back(0);
                for (; x < Width; ++x)
                    out.push_back(static_cast<uint8_t>(pick(0, 255)));
            } else {
                // A stream of items to the end of the line; XOR only from line 1.
                const uint8_t codes[] = {1, 3, 4, 5, 2};
                out.push_back(codes[pick(0, k > 0 ? 4 : 3)]);
                while (x < Width) {
                    const uint32_t left = Width - x;
                    // An item that does not fit writes nothing and the loop draws again. Item 5
                    // fits in a single pixel, so a line can always be finished.
                    const uint32_t item = pick(0, 99) < LiteralShare ? 0 : pick(5, 11);
                    if (item < 5) {
                        out.push_back(literal());
                        x += 1;
                    } else if (item == 5) {
                        out.insert(out.end(), {T, A});
                        x += 1;
                    } else if (item == 6 && left >= 2) {
                        out.insert(out.end(), {T, T});
                        x += 2;
                    } else if (item == 7 && left >= 3) {
                        out.insert(out.end(), {T, literal()});
                        x += 3;
                    } else if (item == 8) {
                        const uint8_t n = static_cast<uint8_t>(pick(0, left >= 2 ? 1 : 0));
                        out.insert(out.end(), {A, n});
                        x += n + 1u;
                    } else if (item == 9 && k > 0) {
                        const uint32_t m = pick(0, std::min<uint32_t>(left, 255));
                        out.insert(out.end(), {A, 2, static_cast<uint8_t>(m)});
                        // A count of 0 means the rest of the line, so x moves by all that is left.
                        x += m ? m : left;
                    } else if (item >= 10 && left >= 3) {
                        const uint8_t n =
                            static_cast<uint8_t>(pick(3, std::min<uint32_t>(left, 255)));
                        out.insert(out.end(), {A, n, static_cast<uint8_t>(pick(0, 255))});
                        x += n;
                    }
                }
            }
        }
    }
    return out;
}

std::string Decoded(uint16_t Width, uint16_t Lines, uint8_t A, uint8_t T, uint8_t Flags,
                    const TBytes& Source, TBytes& Out) {
    // An empty string means success, matching Error in the reference. Other exception types pass
    // through and fail the test.
    try {
        Out = DecodeBandBytes(Width, Lines, Flags, Source, A, T);
        return {};
    } catch (const RK8Exception& e) {
        return e.what();
    }
}

TEST(CodecReference, RandomBandsDecodeAsTheFormatReads) {
    std::mt19937 random(20261218);
    const uint8_t forms[] = {0, sfPlainLines, sfSegmentRuns};
    int compared = 0, failures = 0;
    for (int round = 0; round < 900; ++round) {
        // The form changes every round and the literal share every third, so nine rounds in a row
        // cover each pairing.
        const uint8_t flags = forms[round % 3];
        const uint16_t width = static_cast<uint16_t>(
            std::uniform_int_distribution<int>(1, round % 4 == 0 ? 700 : 90)(random));
        const uint16_t lines =
            static_cast<uint16_t>(std::uniform_int_distribution<int>(1, 12)(random));
        // The offset from a is 1 to 255, so modulo 256 the two escapes never coincide.
        const uint8_t a = static_cast<uint8_t>(random()),
                      t = static_cast<uint8_t>(a + 1 + random() % 255);
        const uint32_t shares[] = {40, 90, 99};
        TBytes source = RandomEncoding(random, width, lines, a, t, flags, shares[round / 3 % 3]);
        // Pass 0 uses the intact encoding. Damage adds up, since source is not restored: passes 1
        // and 2 each overwrite a byte, and pass 3 cuts what they left by at least one byte.
        for (int damage = 0; damage < 4; ++damage) {
            if (damage > 0 && !source.empty()) {
                // Damage: change a byte, or cut the stream short.
                if (damage == 3)
                    source.resize(random() % source.size());
                else
                    source[random() % source.size()] = static_cast<uint8_t>(random());
            }
            TReference reference{width, lines, a, t, flags, source, 0, {}, {}};
            reference.Run();
            TBytes out;
            const std::string error = Decoded(width, lines, a, t, flags, source, out);
            SCOPED_TRACE("round " + std::to_string(round) + " damage " + std::to_string(damage) +
                         " width " + std::to_string(width) + " lines " + std::to_string(lines));
            ASSERT_EQ(error, reference.Error);
            if (error.empty())
                ASSERT_EQ(out, reference.Out);
            else
                ++failures;
            ++compared;
        }
    }
    EXPECT_GT(failures, compared / 10); // the damaged cases do fail
    // A full run makes 3600 comparisons, 2700 of them on damaged copies. Staying below 2700 means
    // that some damaged streams still decode, so their pixels are compared as well.
    EXPECT_LT(failures, compared * 3 / 4);
}

} // namespace
