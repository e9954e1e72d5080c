/*
 * Builds every service and site URL from a scheme and host split once in the constructor, followed
 * by a fixed path. Values typed by the user are percent-encoded before they join the query.
 */
#include "app/ServiceUrls.h"

#include "app/Url.h"

#include <QByteArray>

#include <utility>

namespace {
std::string PercentEncode(std::string_view value)
{
    // fromRawData wraps the bytes without copying, and the view only has to outlive this call. "a
    // b&c" gives "a%20b%26c".
    return QByteArray::fromRawData(value.data(), qsizetype(value.size())).toPercentEncoding().toStdString();
}

// Takes an "http://" or "https://" off `host` and returns it, "http://" when none.
std::string TakeHostScheme(std::string& host)
{
    std::string_view rest = host;
    const std::string scheme = TakeScheme(rest);
    if (scheme != "http" && scheme != "https")
        return "http://";
    // Exactly the characters that TakeScheme consumed are erased from the front, "://" included.
    host.erase(0, host.size() - rest.size());
    return scheme + "://";
}
} // namespace

// Members are initialised in declaration order, each scheme before its host. Each host is
// therefore moved only after its scheme has been taken off it.
TServiceUrls::TServiceUrls(std::string serviceHost, std::string siteHost)
    : serviceScheme_(TakeHostScheme(serviceHost)), serviceHost_(std::move(serviceHost)),
      siteScheme_(TakeHostScheme(siteHost)), siteHost_(std::move(siteHost))
{
}

std::string TServiceUrls::Service(std::string_view path) const
{
    return serviceScheme_ + serviceHost_ + std::string(path);
}

std::string TServiceUrls::VersionMarker() const
{
    return Service("/refresh/hoopline" HOOPLINE_VERSION ".txt");
}

std::string TServiceUrls::Login(std::string_view login, std::string_view password) const
{
    // The login and password ride in the query, and LineMatches and LiveMatches only append a menu
    // parameter to this URL.
    return Service("/login/hl.php?login=") + PercentEncode(login) + "&pass=" + PercentEncode(password);
}

std::string TServiceUrls::LineMatches(std::string_view login, std::string_view password) const
{
    return Login(login, password) + "&menu=line";
}

std::string TServiceUrls::LiveMatches(std::string_view login, std::string_view password) const
{
    return Login(login, password) + "&menu=live";
}

std::string TServiceUrls::MatchStatistics(std::string_view matchId) const
{
    return Service("/basketball/match.php?id=") + PercentEncode(matchId);
}

std::string TServiceUrls::TeamLogo(std::string_view teamId) const
{
    return Service("/basketball/img/") + PercentEncode(teamId) + ".png";
}

std::string TServiceUrls::FallbackLogo() const
{
    return Service("/basketball/img/hl_logo.png");
}

std::string TServiceUrls::DownloadPage() const
{
    // "Скачать" in Windows-1251.
    return siteScheme_ + siteHost_
           + "/index.php?option=com_content&view=article&id=6&Itemid=9#\xD1\xEA\xE0\xF7\xE0\xF2\xFC";
}

std::string TServiceUrls::SiteHome() const
{
    return siteScheme_ + siteHost_ + "/";
}
