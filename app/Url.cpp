/*
 * Parses and rebuilds the URLs and authorities the program accepts. SplitUrl takes the scheme off
 * with TakeScheme, drops the fragment and cuts the authority from the target at the first '/' or
 * '?'. It refuses an '@' and hands the authority to SplitAuthority. SplitAuthority tells a
 * bracketed IPv6 address, a bare IPv6 address (more than one colon) and "host:port" apart, then
 * checks the port with ParsePort. UrlHost, TUrl::Authority and TUrl::HostPort write a host back,
 * bracketing any host that holds a colon.
 */
#include "app/Url.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <charconv>

namespace {

bool IsIpv6Address(std::string_view text)
{
    in6_addr address{};
    // inet_pton needs a NUL-terminated string, so the view is copied first.
    return ::inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
}

// Characters that end an authority or would change a request line or header if let through.
bool FitsInHostName(std::string_view host)
{
    return std::none_of(host.begin(), host.end(), [](unsigned char c) {
        // Rejects space, control bytes, DEL and the URL delimiters; ':' passes, so an IPv6 address
        // without its brackets fits.
        return c <= ' ' || c == 0x7F || std::string_view("/?#@[]\\").find(char(c)) != std::string_view::npos;
    });
}

} // namespace

std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    // ASCII only and independent of the locale: bytes from 0x80 up are left as they are.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    });
    return out;
}

std::string TakeScheme(std::string_view& text)
{
    const std::size_t end = text.find("://");
    // A scheme is letters (and a few signs) only; "host/a://b" has none.
    if (end == std::string_view::npos || end == 0
        || text.substr(0, end).find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.")
               != std::string_view::npos)
        return {};
    std::string scheme = LowerAscii(text.substr(0, end));
    text.remove_prefix(end + 3);
    return scheme;
}

std::optional<unsigned short> ParsePort(std::string_view text)
{
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first non-digit, so "80x" leaves `stop` short of the end and is
    // refused. "0" and "65536" fall outside the range, and a number too long for unsigned sets
    // `error`. Leading zeros pass: "080" gives 80.
    if (text.empty() || text.front() == '+' || error != std::errc() || stop != end || value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<unsigned short>(value);
}

std::string UrlHost(std::string_view host)
{
    // Any colon is taken for an IPv6 address: "::1" becomes "[::1]", while "example.org" is left
    // as it is.
    return host.find(':') != std::string_view::npos ? "[" + std::string(host) + "]" : std::string(host);
}

bool SplitAuthority(std::string_view text, TAuthority* out, std::string* why)
{
    const auto fail = [&](std::string reason) {
        // `why` is written only when the caller passes one; the lambda always returns false, so
        // each check can return it directly.
        if (why)
            *why = std::move(reason);
        return false;
    };
    std::string_view host = text, port;
    bool hasPort = false;
    if (text.substr(0, 1) == "[") {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return fail("an IPv6 address without its closing \"]\"");
        // "[::1]:8080" gives host "::1" and rest ":8080". "[::1]" gives an empty rest and no port.
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && rest.front() != ':')
            return fail("text after the IPv6 address");
        if (!IsIpv6Address(host))
            return fail("no IPv6 address in the brackets");
        hasPort = !rest.empty();
        // Skips the colon. "[::1]:" still sets hasPort with an empty port, which ParsePort then
        // refuses.
        port = rest.substr(std::min<std::size_t>(1, rest.size()));
    } else if (std::count(text.begin(), text.end(), ':') > 1) {
        // Without brackets no port can follow an IPv6 address: "::1:80" is read as the address
        // "::1:80".
        if (!IsIpv6Address(text))
            return fail("neither a host name nor an address");
    } else if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        hasPort = true;
    }
    // ":80" leaves the host empty and is refused here.
    if (host.empty())
        return fail("no host");
    if (!FitsInHostName(host) && !IsIpv6Address(host))
        return fail("characters that cannot stand in a host name");
    TAuthority authority{std::string(host), std::nullopt};
    if (hasPort) {
        authority.port = ParsePort(port);
        if (!authority.port)
            return fail("invalid port \"" + std::string(port) + "\"");
    }
    // `out` is written only when every check passed, so a failure leaves it as it was.
    if (out)
        *out = std::move(authority);
    return true;
}

std::string TUrl::Authority() const
{
    // The port is left out only when it is the scheme's own: https on 443 gives "host", https on
    // 8443 gives "host:8443".
    return port == DefaultPort() ? UrlHost(host) : HostPort();
}

std::string TUrl::HostPort() const
{
    return UrlHost(host) + ":" + std::to_string(port);
}

bool SplitUrl(std::string_view url, TUrl* out, std::string* why)
{
    const auto fail = [&](std::string reason) {
        if (why)
            *why = std::move(reason);
        return false;
    };
    TUrl parts;
    const std::string scheme = TakeScheme(url);
    if (!scheme.empty() && scheme != "http" && scheme != "https")
        return fail("Unsupported URL scheme");
    // Without a scheme the URL is read as plain http.
    parts.tls = scheme == "https";
    url = url.substr(0, url.find('#'));

    // When neither '/' nor '?' occurs, the minimum is npos and the whole text is the authority.
    // "host?q=1" gives authority "host" and target "/?q=1" once the slash is put in front.
    const std::size_t authorityEnd = std::min(url.find('/'), url.find('?'));
    const std::string_view authority = url.substr(0, authorityEnd);
    parts.target = authorityEnd == std::string_view::npos ? "" : std::string(url.substr(authorityEnd));
    if (parts.target.empty() || parts.target.front() != '/')
        parts.target.insert(0, "/");

    // Only the authority is searched, so an '@' in the path or query passes.
    if (authority.find('@') != std::string_view::npos)
        return fail("Credentials in a URL are not supported");
    TAuthority split;
    std::string reason;
    if (!SplitAuthority(authority, &split, &reason))
        return fail("Bad host in URL: " + reason);
    parts.host = std::move(split.host);
    parts.port = split.port.value_or(parts.DefaultPort());
    if (out)
        *out = std::move(parts);
    return true;
}
