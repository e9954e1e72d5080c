#pragma once
// Whether this program's version is still current: the service keeps a marker
// file per supported version, and removes it when the version is retired.
#include <optional>
#include <string>
#include <string_view>

class EHttpError;
class THttpClient;

enum class TMarkerState {
    msCurrent,  // the marker answers 200 or 302
    msOutdated, // the marker is gone: 404 or 410
    msFailed    // no answer, or any other status: the service or the way to it failed
};

// The verdict of one status answer to the marker (0: none came).
TMarkerState MarkerStateOf(int status);

// Probes the version marker `url` once, with `settings`' time limits;
// `failure` gets what went wrong when it failed.
TMarkerState ProbeVersionMarker(const THttpClient& settings, std::string_view url,
                                std::optional<EHttpError>* failure = nullptr);
