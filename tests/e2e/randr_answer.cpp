// Asks the X server on $DISPLAY for its screen size through the program's RandR
// backend: once at the start, then once more for every line read on the standard
// input. Prints "size WxH", or "no answer" when none comes; ends with status 0 when
// the input ends.
#include "platform/qt/randr_backend.h"

#include <iostream>
#include <string>

int main()
{
    platform::qt::RandrBackend backend;
    std::string line;
    do {
        const std::optional<platform::ModeSize> size = backend.current();
        if (size)
            std::cout << "size " << size->width << 'x' << size->height << std::endl;
        else
            std::cout << "no answer" << std::endl;
    } while (std::getline(std::cin, line));
    return 0;
}
