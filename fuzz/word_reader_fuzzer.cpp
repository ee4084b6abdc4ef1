// Feeds arbitrary bytes to the word reader as a file and reads it in a pattern the input chooses:
// every read either succeeds with a sound value or raises the reader's own error.
#include "in_out_error.h"
#include "word_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("quarvo-fuzz-words-" + std::to_string(getpid()) + ".txt")).string();
    if (size == 0)
        return 0;
    const std::uint8_t pattern = data[0];
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    try {
        TWordReader reader(path);
        for (int read = 0;; ++read) {
            switch ((pattern >> (2 * (read % 4))) & 3) {
            case 0:
                reader.ReadWord();
                break;
            case 1:
                if (!std::isfinite(reader.ReadFloat()))
                    std::abort();
                break;
            case 2:
                reader.ReadInteger();
                break;
            default:
                reader.ReadLine();
                break;
            }
            if (reader.CurrentLineWordCount() < 0)
                std::abort();
        }
    } catch (const EInOutError&) {
    }
    return 0;
}
