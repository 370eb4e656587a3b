// Arbitrary bytes as what a peer sends: the reader takes messages off the front as the connection
// does, and every message it accepts must encode and read back to the same bytes.
#include "net/LudrimNetMessageUn.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray rest(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (;;) {
        const TLudrimNetRead r = LudrimNetRead(rest);
        if (r.Status != TLudrimNetReadStatus::Message)
            break;
        if (r.Used < kLudrimNetHeader || r.Used > rest.size() || r.Used > kLudrimNetHeader + kLudrimNetMaxMessage)
            std::abort();
        const QByteArray again = LudrimNetEncode(r.Message);
        const TLudrimNetRead back = LudrimNetRead(again);
        if (back.Status != TLudrimNetReadStatus::Message || back.Message.Type != r.Message.Type ||
            LudrimNetEncode(back.Message) != again)
            std::abort();
        rest.remove(0, r.Used);
    }
    return 0;
}
