/*
 * Wraps one libcanberra context and turns failed calls into ESoundUnavailable, which the sound
 * player's worker catches to go silent. The constructor names the game, picks the driver and
 * connects; Cache then uploads files under event ids, and Play must use the same id to find the
 * upload.
 */
#include "sound/CanberraContext.h"

#include <canberra.h>
#include <cmath>

namespace {

const char* const ApplicationName = "Cubango";
const char* const ApplicationId = "org.example.Cubango";
// The desktop's sound server: not a device of its own, which another
// program may hold, and where the sounds' cache lives.
const char* const Driver = "pulse";

void Check(int Result, const std::string& What) {
    if (Result != CA_SUCCESS)
        throw ESoundUnavailable(What + ": " + ca_strerror(Result));
}

} // namespace

TCanberraContext::TCanberraContext() {
    // Outside the try: if creation fails, there is no context to destroy.
    Check(ca_context_create(&FContext), "cannot make a sound context");
    try {
        Check(ca_context_change_props(FContext, CA_PROP_APPLICATION_NAME, ApplicationName,
                                      CA_PROP_APPLICATION_ID, ApplicationId, nullptr),
              "cannot name the game to the sound server");
        // libcanberra accepts a driver only before the context is opened.
        Check(ca_context_set_driver(FContext, Driver), "cannot choose the sound server");
        Check(ca_context_open(FContext), "the sound server cannot be reached");
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the context is freed here.
        ca_context_destroy(FContext);
        throw;
    }
}

TCanberraContext::~TCanberraContext() {
    ca_context_destroy(FContext);
}

void TCanberraContext::Cache(const std::string& EventId, const std::string& Path) {
    Check(ca_context_cache(FContext, CA_PROP_EVENT_ID, EventId.c_str(), CA_PROP_MEDIA_FILENAME,
                           Path.c_str(), nullptr),
          "cannot load \"" + Path + "\"");
}

// The player's volume 50 arrives as about -6.02 and is sent as "-6".
void TCanberraContext::Play(const std::string& EventId, const std::string& Path, double VolumeDb) {
    // Whole decibels: no decimal separator for the locale to change.
    const std::string volume = std::to_string(std::lround(VolumeDb));
    Check(ca_context_play(FContext, 0, CA_PROP_EVENT_ID, EventId.c_str(), CA_PROP_MEDIA_FILENAME,
                          Path.c_str(), CA_PROP_CANBERRA_VOLUME, volume.c_str(),
                          CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr),
          "cannot play \"" + Path + "\"");
}
