#pragma once
// Exceptions, Format and integer conversion: the small runtime every unit leans on.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Base of every exception the program raises; carries the message the user sees.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const std::string& Message() const noexcept { return FMessage; }

private:
    std::string FMessage;
};

#define LUDRIM_EXCEPTION(Name, Base)                        \
    class Name : public Base {                              \
    public:                                                 \
        using Base::Base;                                   \
    }

LUDRIM_EXCEPTION(EConvertError, Exception);   // text is not a number, wrong class to assign
LUDRIM_EXCEPTION(EListError, Exception);      // "List index out of bounds (%d)"
LUDRIM_EXCEPTION(EStreamError, Exception);
LUDRIM_EXCEPTION(EReadError, EStreamError);   // "Stream read error"
LUDRIM_EXCEPTION(EWriteError, EStreamError);  // "Stream write error"
LUDRIM_EXCEPTION(EFCreateError, EStreamError); // "Cannot create file %s"
LUDRIM_EXCEPTION(EFOpenError, EStreamError);  // "Cannot open file %s"
LUDRIM_EXCEPTION(EOSError, Exception);        // a refused operating-system call
LUDRIM_EXCEPTION(EIniFileException, Exception); // "Unable to write to %s"

// A message text in the program's language (UTF-8), from the catalogue installed for context;
// the English text itself when none is. scripts/update-translations.sh collects the calls.
std::string TrText(const char* context, const char* text);

// One argument of Format: a text or an integer.
using FormatArg = std::variant<std::string, std::int64_t>;

// Fills %s and %d (and %%) from args in order, so message texts stand in the code as written.
// A placeholder without a matching argument, or of the other kind, raises EConvertError.
std::string FormatV(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename T>
FormatArg ToFormatArg(const T& value)
{
    if constexpr (std::is_integral_v<T>)
        return FormatArg(static_cast<std::int64_t>(value));
    else
        return FormatArg(std::string(value));
}

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatV(pattern, std::vector<FormatArg>{ToFormatArg(args)...});
}

// Signed decimal text to integer; "-05" reads -5. Anything else raises
// EConvertError "'%s' is not a valid integer value".
int StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int& value);
std::string IntToStr(std::int64_t value);
