/*
 * Fills message patterns, converts integers to and from decimal text, and fetches translated texts
 * through Qt. StrToInt rests on TryStrToInt and turns its false into an EConvertError, whose
 * message is built by Format and so by FormatV. The functions share no state.
 */
#include "toolkit/SysUtilsUn.h"

#include <QCoreApplication>

#include <charconv>

std::string FormatV(std::string_view pattern, const std::vector<FormatArg>& args)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // A "%" that ends the pattern has no kind after it and is copied as it stands: "100%"
        // stays "100%".
        if (c != '%' || i + 1 == pattern.size()) {
            out += c;
            continue;
        }
        char kind = pattern[++i];
        if (kind == '%') {
            out += '%';
            continue;
        }
        // Only running short raises; arguments left over at the end are ignored.
        if (next >= args.size())
            throw EConvertError("Format '" + std::string(pattern) + "' invalid or incompatible with argument");
        const FormatArg& arg = args[next++];
        if (kind == 's' && std::holds_alternative<std::string>(arg))
            out += std::get<std::string>(arg);
        else if (kind == 'd' && std::holds_alternative<std::int64_t>(arg))
            out += std::to_string(std::get<std::int64_t>(arg));
        else
            throw EConvertError("Format '" + std::string(pattern) + "' invalid or incompatible with argument");
    }
    return out;
}

bool TryStrToInt(std::string_view text, int& value)
{
    if (text.empty())
        return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a leading "-" but not a "+".
    if (*first == '+')
        ++first;
    int result = 0;
    auto [ptr, ec] = std::from_chars(first, last, result, 10);
    // Trailing text ("12x") leaves ptr short of last, and 2147483648 overflows a 32-bit int;
    // either way value keeps what it held.
    if (ec != std::errc() || ptr != last || first == last)
        return false;
    value = result;
    return true;
}

int StrToInt(std::string_view text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(Format("'%s' is not a valid integer value", std::string(text)));
    return value;
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

std::string TrText(const char* context, const char* text)
{
    // Looked up at each call, so a text fetched before its translator is installed stays
    // untranslated.
    return QCoreApplication::translate(context, text).toStdString();
}
