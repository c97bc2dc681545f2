/*
 * Builds a surface with known pixels for the tests and reads its pixels, locks and damage back in
 * forms that are easy to compare. TTestSurface defines an image, sets the surface up on the
 * image's segments and writes pixels straight into the lines. Its helpers that read or write
 * pixels unlock the bands when done, so a lock seen later comes from the call under test.
 */
#pragma once
// Surfaces for tests, made the way the library makes its working surfaces:
// a blank image defined at a size, and a surface set up on its segments.
// Small pictures are written as text rows, one character per pixel: '.' is
// index 0, '0'-'9' and 'a'-'f' are 0 to 15.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "imagelib/RK8Image.h"
#include "platform/BitmapInfo.h"
#include "surfaces/RK8ImageData.h"

using TRows = std::vector<std::string>;

// GoogleTest finds this overload by name and uses it to print rectangles in failure messages.
inline void PrintTo(const TRect& R, std::ostream* Os) {
    *Os << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

class TTestSurface {
public:
    // Key -1: no transparent index.
    TTestSurface(uint16_t Width, uint16_t Height, int Key = -1) {
        // Define comes first because Setup takes its segment count and table from the image.
        FImage.Define("test", Width, Height);
        FData.Setup(Width, Height, FImage.SegmentCount(), FImage.FSegments.data(),
                    static_cast<uint8_t>(Key < 0 ? 0 : Key), Key >= 0, &FInfo);
    }
    // Rows must not be empty, and every row must be as long as the first, which sets the width.
    explicit TTestSurface(const TRows& Rows, int Key = -1)
        : TTestSurface(static_cast<uint16_t>(Rows[0].size()), static_cast<uint16_t>(Rows.size()),
                       Key) {
        SetRows(Rows);
    }
    ~TTestSurface() { UnlockAll(); }

    TRK8ImageData& operator*() { return FData; }
    TRK8ImageData* operator->() { return &FData; }
    TRK8Image& Image() { return FImage; }
    TBitmapInfo& Info() { return FInfo; }

    void Fill(const std::function<uint8_t(int, int)>& Pixel) {
        for (int y = 0; y < FData.FHeight; ++y) {
            uint8_t* line = FData.StartLine(0, y);
            for (int x = 0; x < FData.FWidth; ++x)
                line[x] = Pixel(x, y);
        }
        // StartLine left the bands locked.
        Settle();
    }
    void SetRows(const TRows& Rows) {
        Fill([&](int x, int y) { return Code(Rows[y][x]); });
    }
    TRows Rows() {
        TRows rows(FData.FHeight, std::string(FData.FWidth, '?'));
        for (int y = 0; y < FData.FHeight; ++y)
            for (int x = 0; x < FData.FWidth; ++x)
                rows[y][x] = Char(FData.GetPixel({x, y}));
        UnlockAll();
        return rows;
    }
    uint8_t At(int X, int Y) {
        const uint8_t v = FData.GetPixel({X, Y});
        UnlockAll();
        return v;
    }
    // Runs over every segment, locked or not.
    void UnlockAll() {
        for (int i = 0; i < FImage.SegmentCount(); ++i)
            FImage.FSegments[i]->Unlock();
    }
    // Unlocks everything and forgets the damage of the set-up.
    void Settle() {
        UnlockAll();
        FData.ClearDamage();
    }
    bool AnyLocked() const {
        for (int i = 0; i < FImage.SegmentCount(); ++i)
            if (FImage.FSegments[i]->FBits)
                return true;
        return false;
    }

    // Expects only the characters listed at the top: 'c' gives 12, and others are not checked.
    static uint8_t Code(char C) {
        if (C == '.')
            return 0;
        if (C >= '0' && C <= '9')
            return static_cast<uint8_t>(C - '0');
        return static_cast<uint8_t>(C - 'a' + 10);
    }
    // Index 0 comes back as '.', never '0', so expected rows must use the dot. Indexes from 16 up
    // all become '#'.
    static char Char(uint8_t V) {
        return V == 0 ? '.' : V < 10 ? char('0' + V) : V < 16 ? char('a' + V - 10) : '#';
    }

private:
    TRK8Image FImage;
    TBitmapInfo FInfo = MakePaletteIndexBitmapInfo();
    TRK8ImageData FData;
};

// Copies the rectangles in list order, so the result outlives later changes to the list.
inline std::vector<TRect> DamageOf(const TRK8ImageData& Data) {
    std::vector<TRect> rects;
    for (TDamageNode* e = Data.FDamage.First(); e; e = TDamageList::NextDamage(e))
        rects.push_back(e->FRect);
    return rects;
}
