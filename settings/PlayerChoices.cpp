#include "settings/PlayerChoices.h"

#include "platform/Registry.h"
#include "settings/Startup.h"

#include <functional>
#include <memory>

namespace {

const char* const CbgKey = "Software\\Velworks\\CBG";

// Runs Use on the game's key, opened from the run's settings object or,
// before it exists, from one of its own; false when the key cannot be opened.
bool WithKey(bool Create, const std::function<void(TRegistry&)>& Use) {
    std::unique_ptr<TRegistry> local;
    TRegistry* reg = SettingsRegistry();
    if (!reg) {
        local = std::make_unique<TRegistry>();
        reg = local.get();
    }
    if (!reg->OpenKey(CbgKey, Create))
        return false;
    Use(*reg);
    reg->CloseKey();
    return true;
}

} // namespace

bool ReadChoice(const char* Name, bool Default) {
    bool value = Default;
    WithKey(false, [&](TRegistry& Reg) { Reg.ReadBool(Name, value); });
    return value;
}

void WriteChoice(const char* Name, bool Value) {
    WithKey(true, [&](TRegistry& Reg) { Reg.WriteBool(Name, Value); });
}

std::string ReadChoiceText(const char* Name) {
    std::string value;
    WithKey(false, [&](TRegistry& Reg) {
        if (!Reg.ReadString(Name, value))
            value.clear();
    });
    return value;
}

void WriteChoiceText(const char* Name, const std::string& Value) {
    WithKey(true, [&](TRegistry& Reg) { Reg.WriteString(Name, Value); });
}
