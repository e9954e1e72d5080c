#include "app/VersionGate.h"

#include "app/HttpClient1.h"

TMarkerState MarkerStateOf(int status)
{
    if (status == 200 || status == 302)
        return TMarkerState::msCurrent;
    // Only an answer that says the marker is gone retires the version; an
    // outage or a proxy's refusal must not send users to reinstall.
    if (status == 404 || status == 410)
        return TMarkerState::msOutdated;
    return TMarkerState::msFailed;
}

TMarkerState ProbeVersionMarker(const THttpClient& settings, std::string_view url, std::optional<EHttpError>* failure)
{
    // One probe tells them apart, so a silent host costs one time limit.
    return MarkerStateOf(settings.ProbeStatus(url, failure));
}
