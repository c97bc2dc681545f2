/*
 * Parses a strict decimal integer and applies that to the first two characters of a font name.
 */
#include "controls/FontName.h"

#include "controls/FontErrors.h"

int32_t StrToInt(const std::string& Text) {
    size_t i = 0;
    bool negative = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-'))
        negative = Text[i++] == '-';
    if (i == Text.size())
        throw EConvertError("'" + Text + "' is not a valid integer value");
    int64_t value = 0;
    for (; i < Text.size(); ++i) {
        if (Text[i] < '0' || Text[i] > '9')
            throw EConvertError("'" + Text + "' is not a valid integer value");
        value = value * 10 + (Text[i] - '0');
        // The limit is 2147483648, one above INT32_MAX, so that -2147483648 still parses; the
        // positive value is refused after the sign is applied. Testing at each digit keeps a long
        // string from overflowing value.
        if (value > (int64_t{1} << 31))
            throw EConvertError("'" + Text + "' is not a valid integer value");
    }
    value = negative ? -value : value;
    if (value > INT32_MAX)
        throw EConvertError("'" + Text + "' is not a valid integer value");
    return static_cast<int32_t>(value);
}

int32_t FontSlotNumber(const std::string& Name) {
    return StrToInt(Name.substr(0, 2));
}
