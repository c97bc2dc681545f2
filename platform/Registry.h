#pragma once
// The settings store, in the shape the start-up code expects of a registry:
// keys under the current user, opened with or without creating them, and
// typed values. Keys map onto QSettings files:
//   "Software\Org"      -> QSettings(Org)       (~/.config/Org.conf)
//   "Software\Org\App"  -> QSettings(Org, App)  (~/.config/Org/App.conf)
// Deeper or other keys do not open, nor does a key whose file is something
// a save must not replace (a device, a FIFO, a folder: see SafeSave.h).
// Reads report failure rather than throw, so callers keep their defaults.

#include <memory>
#include <string>

class QSettings;

class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Opens Key (backslash-separated). Without CanCreate a key whose file
    // does not exist fails to open; with it the file is created empty.
    bool OpenKey(const std::string& Key, bool CanCreate);
    void CloseKey();
    bool KeyIsOpen() const { return FSettings != nullptr; }

    // A missing value, or one stored as another type, is a failure and
    // leaves Value untouched.
    bool ReadString(const std::string& Name, std::string& Value) const;
    // Booleans are 32-bit integers, nonzero meaning true.
    bool ReadBool(const std::string& Name, bool& Value) const;
    bool WriteString(const std::string& Name, const std::string& Value);
    bool WriteBool(const std::string& Name, bool Value);
    // Removes Name from the open key; true when it is gone from the file.
    bool DeleteValue(const std::string& Name);

    // The file that backs Key, or empty when Key has no mapping.
    static std::string FileForKey(const std::string& Key);

private:
    // Writes the open key's changes; false when they did not reach the file.
    bool Sync();
    std::unique_ptr<QSettings> FSettings;
};
