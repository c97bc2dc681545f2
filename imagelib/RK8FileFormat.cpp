#include "imagelib/RK8FileFormat.h"

#include "surfaces/VelStd.h"

void ValidateRK8FileHeader(const TRK8FileHeader& Header) {
    if (Header.Magic[0] != 'R' || Header.Magic[1] != 'K' || Header.BitsPerPixel != 8 ||
        Header.Version != RK8FileVersion)
        throw RK8Exception("ValidateRK8FileHeader: header invalid");
}
