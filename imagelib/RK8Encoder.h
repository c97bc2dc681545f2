#pragma once
// Segment encoder: turns one band of pixels into the stored bytes of a segment
// in any of the four forms the decoder reads. Used by the packer and by tests;
// the game itself never encodes.
//
// A band is given as Lines lines in storage order (the lowest picture line
// first), Width pixels each, without padding.

#include <cstddef>
#include <cstdint>
#include <vector>

enum class TRK8Form {
    efAuto,  // the one of the four forms below cheapest to load (LoadCost)
    efReady, // plain stored lines with padding; not decoded at load
    efPlain, // encoded as plain lines: Width bytes per line, no codes
    efLines, // line-coded: raw, streams, XOR streams, fills, repeats, copies
    efRuns,  // one run stream over the whole band
};

struct TRK8EncodedSegment {
    uint8_t RunEscape = 0;
    uint8_t TripleEscape = 1;
    uint8_t Flags = 0;
    std::vector<uint8_t> Data; // the bytes after the 3-byte segment header
};

struct TRK8Escapes {
    uint8_t RunEscape;
    uint8_t TripleEscape;
};

// The two least used pixel values of the band (ties go to the lower value),
// so escaped literals stay rare. Always two distinct values.
TRK8Escapes ChooseEscapes(const uint8_t* Band, uint16_t Width, uint16_t Lines);

// Each form on its own; Escapes must hold two distinct values. Forms other
// than ready raise RK8Exception when the data would not fit a segment.
TRK8EncodedSegment EncodeReady(const uint8_t* Band, uint16_t Width, uint16_t Lines);
TRK8EncodedSegment EncodePlainLines(const uint8_t* Band, uint16_t Width, uint16_t Lines,
                                    TRK8Escapes Escapes);
TRK8EncodedSegment EncodeLineCoded(const uint8_t* Band, uint16_t Width, uint16_t Lines,
                                   TRK8Escapes Escapes);
TRK8EncodedSegment EncodeSegmentRuns(const uint8_t* Band, uint16_t Width, uint16_t Lines,
                                     TRK8Escapes Escapes);

// The band in the given form, with escapes from ChooseEscapes. efAuto picks the
// form of the least LoadCost; on a tie, the first of ready, plain, runs, lines.
TRK8EncodedSegment EncodeSegment(const uint8_t* Band, uint16_t Width, uint16_t Lines,
                                 TRK8Form Form);

// What loading a band of Width x Lines pixels stored in StoredBytes bytes of
// Form costs: reading the bytes and decoding them, weighed together, so that
// a form a little longer but much quicker to decode wins. Not a time in any
// unit; only for comparing forms of one band.
uint64_t LoadCost(TRK8Form Form, size_t StoredBytes, uint16_t Width, uint16_t Lines);
