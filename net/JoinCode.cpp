/*
 * Makes join codes and session tokens, compares them, and counts wrong codes per address over a
 * sliding minute. The caller asks MayTry before looking at a code and reports a wrong one through
 * Failed.
 */
#include "net/JoinCode.h"

#include "net/Protocol.h"

#include <QRandomGenerator>

std::string NewJoinCode() {
    std::string Code(JoinCodeDigits, '0');
    for (char& Digit : Code)
        Digit = char('0' + QRandomGenerator::system()->bounded(10));
    return Code;
}

std::string NewSessionToken() {
    std::string Token(SessionTokenDigits, '0');
    for (char& Digit : Token)
        Digit = "0123456789abcdef"[QRandomGenerator::system()->bounded(16)];
    return Token;
}

bool SameSecret(std::string_view A, std::string_view B) {
    if (A.size() != B.size())
        return false;
    // Differences are gathered without an early exit, so the time taken does not tell where the
    // first mismatch is.
    unsigned char Difference = 0;
    for (size_t I = 0; I < A.size(); ++I)
        Difference |= static_cast<unsigned char>(A[I] ^ B[I]);
    return Difference == 0;
}

// Times are appended in order, so the oldest is in front. A failure counts at 59 s and is dropped
// at 60 s; an address with none left is erased, which keeps the table small.
void TJoinAttempts::Forget(TClock::time_point Now) {
    for (auto It = FFailures.begin(); It != FFailures.end();) {
        auto& Times = It.value();
        while (!Times.empty() && Now - Times.front() >= std::chrono::minutes(1))
            Times.pop_front();
        It = Times.empty() ? FFailures.erase(It) : std::next(It);
    }
}

bool TJoinAttempts::MayTry(const QString& Address, TClock::time_point Now) {
    Forget(Now);
    return size_t(FFailures.value(Address).size()) < TriesPerMinute;
}

void TJoinAttempts::Failed(const QString& Address, TClock::time_point Now) {
    Forget(Now);
    FFailures[Address].push_back(Now);
}
