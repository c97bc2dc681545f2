#pragma once
// The Expert's search itself, behind TExpertSearch: built once per processor
// level (game/CpuLevel.h), each copy in its own namespace with its own
// NewExpertCore.

#include "game/Bitboard.h"
#include "game/ExpertSearch.h"

#include <atomic>
#include <memory>

class IExpertCore {
public:
    virtual ~IExpertCore() = default;
    virtual TSearchResult Run(const TBitboard& Board, TOwner Player, const TSearchLimits& Limits,
                              const std::atomic<bool>* Cancel) = 0;
    virtual void Forget() = 0;
};

namespace cpu_generic {
std::unique_ptr<IExpertCore> NewExpertCore(TExpertStyle Style);
}
namespace cpu_x86_64_v3 {
std::unique_ptr<IExpertCore> NewExpertCore(TExpertStyle Style);
}
