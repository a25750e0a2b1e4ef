// Replays every corpus file of a fuzz target: the regression test the normal test run carries.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The fuzz target linked into this program; each corpus file's whole content is handed to it as
// one input, just as the fuzzer would pass it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge);

int main(int argc, char** argv)
{
    int dateien = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> pfade;
        // A directory argument is walked recursively and every regular file under it is replayed;
        // any other argument is taken as a single file path.
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(argv[i]))
                if (e.is_regular_file()) pfade.push_back(e.path());
        } else {
            pfade.emplace_back(argv[i]);
        }
        for (const auto& p : pfade) {
            std::ifstream f(p, std::ios::binary);
            const std::string inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size());
            ++dateien;
        }
    }
    std::printf("%d Korpusdateien ohne Befund\n", dateien);
    // A run that replayed no file exits with 1, so an empty or misnamed corpus cannot pass. An
    // input that breaks a rule has already ended the process through the target's abort.
    return dateien > 0 ? 0 : 1;
}
