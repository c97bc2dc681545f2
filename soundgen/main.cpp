// cbg_soundgen: synthesises every event sound of the game into OUTDIR, one
// WAV file each, named as sound/EventSounds.h lists them.
//
//   cbg_soundgen OUTDIR

#include "sound/EventSounds.h"
#include "soundgen/Voices.h"
#include "soundgen/WaveFile.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cbg_soundgen OUTDIR\n");
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        for (const TEventSoundFile& file : EventSoundFiles)
            soundgen::WriteWaveFile((dir / file.Name).string(),
                                    soundgen::EventSoundSamples(file.Sound), SoundSampleRate);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cbg_soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
