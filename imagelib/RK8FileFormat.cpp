/*
 * Compares the header's magic, pixel depth and version in that order and throws at the first
 * mismatch, so only the earliest fault is reported.
 */
#include "imagelib/RK8FileFormat.h"

void ValidateRK8FileHeader(const TRK8FileHeader& Header) {
    const auto fail = [](TRK8HeaderFault Fault) {
        throw RK8HeaderException("ValidateRK8FileHeader: header invalid", Fault);
    };
    if (Header.Magic[0] != 'R' || Header.Magic[1] != 'K')
        fail(TRK8HeaderFault::Magic);
    if (Header.BitsPerPixel != 8)
        fail(TRK8HeaderFault::BitsPerPixel);
    if (Header.Version != RK8FileVersion)
        fail(TRK8HeaderFault::FileVersion);
}
