/*
 * Loads sounds 101 to 118 into a fixed array indexed by n - First, then serves and plays them by
 * number.
 */
#include "machine/sound_store.h"

#include "platform/runtime_error.h"

#include <string>

namespace machine {

void SoundStore::load(platform::Resources& resources)
{
    for (int n = First; n <= Last; ++n)
        images_[static_cast<std::size_t>(n - First)] = resources.load("WAVE", "RESOURCE_ID_" + std::to_string(n));
}

const platform::Bytes& SoundStore::image(int n) const
{
    // An empty image counts as not loaded, so it fails like an out-of-range number.
    if (n < First || n > Last || images_[static_cast<std::size_t>(n - First)].empty())
        throw platform::RuntimeError(platform::ErrorNumber::SubscriptOutOfRange);
    return images_[static_cast<std::size_t>(n - First)];
}

void SoundStore::playsound(platform::SoundOutput& output, int n) const
{
    output.play(image(n));
}

} // namespace machine
