#pragma once
// The host's secrets: the join code a person reads out and the session
// token that lets the same peer back in. Both come from the system's
// random generator, never the game's seeded one.

#include <QHash>
#include <QString>

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

std::string NewJoinCode();
std::string NewSessionToken();
// Compares in time that depends only on the lengths.
bool SameSecret(std::string_view A, std::string_view B);

// Wrong codes a minute per address: the fourth within a minute is refused
// without a look at the code.
class TJoinAttempts {
public:
    using TClock = std::chrono::steady_clock;
    static constexpr size_t TriesPerMinute = 3;
    bool MayTry(const QString& Address, TClock::time_point Now);
    void Failed(const QString& Address, TClock::time_point Now);

private:
    void Forget(TClock::time_point Now);
    QHash<QString, std::deque<TClock::time_point>> FFailures;
};
