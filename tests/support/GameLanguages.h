#pragma once
// The languages the game ships besides English, as the build lists them in
// CBG_LANGUAGES for the test programs that go through every one.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

inline std::vector<std::string> GameLanguages() {
    std::vector<std::string> out;
    for (const QString& code : QString(CBG_LANGUAGES).split(','))
        out.push_back(code.toStdString());
    return out;
}
