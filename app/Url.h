#pragma once
// URLs and host names as the program reads them: a scheme in front, the
// authority with an optional port (an IPv6 address in brackets), then the
// path and query. The HTTP client, the proxy rules, the service URLs and the
// command line all read them here, so none accepts what another refuses.
#include <optional>
#include <string>
#include <string_view>

std::string LowerAscii(std::string_view text);

// Takes a leading "scheme://" off `text` and returns the scheme in lower
// case; "" (and `text` unchanged) when there is none.
std::string TakeScheme(std::string_view& text);

// "1" to "65535" and nothing else.
std::optional<unsigned short> ParsePort(std::string_view text);

// `host` as a URL writes it: an IPv6 address in brackets.
std::string UrlHost(std::string_view host);

struct TAuthority {
    std::string host; // as written, without the brackets of an IPv6 address
    std::optional<unsigned short> port;
};

// "host", "host:port", "[v6]", "[v6]:port", or a bare IPv6 address (no port).
// False, with `why`, for an empty host, a bad port, an open bracket, or
// characters that cannot stand in a host name.
[[nodiscard]] bool SplitAuthority(std::string_view text, TAuthority* out, std::string* why);

// An http or https URL taken apart.
struct TUrl {
    bool tls = false;
    std::string host; // without brackets
    unsigned short port = 80;
    std::string target; // path and query as sent, at least "/"

    unsigned short DefaultPort() const { return tls ? 443 : 80; }
    // "host[:port]" as the Host header and the absolute form write it.
    std::string Authority() const;
    // "host:port" with the port always written (a tunnel's target).
    std::string HostPort() const;
    std::string Scheme() const { return tls ? "https://" : "http://"; }
};

// "[http[s]://]host[:port][/path][?query][#fragment]"; the fragment is dropped
// and nothing is encoded. False, with `why`, for another scheme, credentials
// in the authority, a bad port or no host. `why` never repeats the URL: it
// may carry a password.
[[nodiscard]] bool SplitUrl(std::string_view url, TUrl* out, std::string* why);
