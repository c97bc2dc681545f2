#include "game/ExpertSearch.h"

#include "game/ExpertCore.h"

namespace {

std::unique_ptr<IExpertCore> NewCore(TCpuLevel Level) {
#if defined(CBG_CPU_HAS_X86_64_V3)
    if (Level == TCpuLevel::X86_64_V3)
        return cpu_x86_64_v3::NewExpertCore();
#endif
    (void)Level;
    return cpu_generic::NewExpertCore();
}

} // namespace

TExpertSearch::TExpertSearch(TCpuLevel Level) : FCore(NewCore(Level)) {}
TExpertSearch::~TExpertSearch() = default;

TSearchResult TExpertSearch::BestCell(const TBoard& Board, TOwner Player,
                                      const TSearchLimits& Limits,
                                      const std::atomic<bool>* Cancel) {
    return BestCell(TBitboard::FromBoard(Board), Player, Limits, Cancel);
}

TSearchResult TExpertSearch::BestCell(const TBitboard& Board, TOwner Player,
                                      const TSearchLimits& Limits,
                                      const std::atomic<bool>* Cancel) {
    return FCore->Run(Board, Player, Limits, Cancel);
}

void TExpertSearch::Forget() {
    FCore->Forget();
}
