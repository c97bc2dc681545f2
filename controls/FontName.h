#pragma once
// A font's name begins with the number of its metrics slot: "07ma16bt" is
// slot 7. The whole name is also the name of its picture in the library.

#include <cstdint>
#include <string>

// The decimal integer made of Text: an optional sign and at least one digit,
// nothing else. Raises EConvertError "'<Text>' is not a valid integer value".
int32_t StrToInt(const std::string& Text);

// The integer of the first two characters of Name (fewer if it is shorter).
int32_t FontSlotNumber(const std::string& Name);
