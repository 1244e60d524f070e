// zarno_soundgen OUTDIR: synthesises the machine's 18 sounds and writes them as
// OUTDIR/RESOURCE_ID_101.wav to OUTDIR/RESOURCE_ID_118.wav. The same build always
// writes the same bytes.
#include "sound_set.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zarno_soundgen OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const auto& format : sounds::soundFormats) {
        const auto image = sounds::makeSound(format.number);
        const auto path = folder / (sounds::resourceName(format.number) + ".wav");
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        if (!file.flush()) {
            std::cerr << "zarno_soundgen: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
