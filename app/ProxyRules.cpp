/*
 * Picks the proxy for a request from curl-style environment variables or from an explicit setting,
 * and tests hosts against a no_proxy list and against loopback names and addresses.
 * FromEnvironment or SetExplicitProxy fill the per-scheme settings. For then keeps loopback hosts
 * direct, and Configured applies no_proxy before returning the parsed setting. A setting that
 * failed to parse is kept with its error, so the request fails instead of going direct. IPv4 hosts
 * are compared as numbers; names are compared as text without regard to letter case.
 */
#include "app/ProxyRules.h"

#include "app/Url.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdint>
#include <cstdlib>

namespace {

// inet_pton with AF_INET accepts only the dotted four-part form, so a name yields nullopt. The
// result is converted to host byte order so that masks can be shifted over it.
std::optional<std::uint32_t> Ipv4Address(const std::string& text)
{
    in_addr address{};
    if (::inet_pton(AF_INET, text.c_str(), &address) != 1)
        return std::nullopt;
    return ntohl(address.s_addr);
}

// An entry against an IPv4 host: the address, or a range whose bits count
// as curl's atoi reads them (no bits, or 32, compare the whole address).
bool Ipv4EntryMatches(std::string_view entry, std::uint32_t host)
{
    const std::size_t slash = entry.find('/');
    const auto network = Ipv4Address(std::string(entry.substr(0, slash)));
    // A part after the slash that is not a number reads as 0 bits and so compares the whole
    // address. A negative number becomes a huge unsigned value, over 32, and matches nothing.
    const unsigned bits = slash == std::string_view::npos
                              ? 0
                              : static_cast<unsigned>(std::atoi(std::string(entry.substr(slash + 1)).c_str()));
    if (!network || bits > 32)
        return false;
    if (bits == 0 || bits == 32)
        return *network == host;
    const std::uint32_t mask = 0xFFFFFFFFu << (32 - bits);
    return ((*network ^ host) & mask) == 0;
}

// An entry against a host name (or an IPv6 address, compared as text): the
// name itself or a domain above it, one leading and one trailing dot ignored.
bool NameEntryMatches(std::string_view entry, std::string_view name)
{
    if (!entry.empty() && entry.back() == '.')
        entry.remove_suffix(1);
    if (!entry.empty() && entry.front() == '.')
        entry.remove_prefix(1);
    if (entry.size() == name.size())
        return LowerAscii(entry) == LowerAscii(name);
    // The entry matches a suffix only when a dot precedes it. "example.com" matches
    // "api.example.com", but "xample.com" does not.
    return entry.size() < name.size() && name[name.size() - entry.size() - 1] == '.'
           && LowerAscii(entry) == LowerAscii(name.substr(name.size() - entry.size()));
}

std::string WithoutBrackets(std::string_view host)
{
    if (host.size() > 1 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return std::string(host);
}

} // namespace

std::string TProxyServer::Authority() const
{
    return UrlHost(host) + ":" + std::to_string(port);
}

TProxyChoice ParseProxyUrl(std::string_view url)
{
    TProxyChoice out;
    const std::string scheme = TakeScheme(url);
    // A value without a scheme is taken as http.
    if (!scheme.empty() && scheme != "http") {
        out.error = "only http:// proxies are supported";
        return out;
    }
    const std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) {
        out.error = "proxy credentials are not supported";
        return out;
    }
    TAuthority split;
    std::string why;
    if (!SplitAuthority(authority, &split, &why)) {
        out.error = why == "no host" ? "no proxy host" : why;
        return out;
    }
    std::string host = LowerAscii(split.host);
    // A trailing dot is dropped unless the host is nothing but that dot.
    if (host.size() > 1 && host.back() == '.')
        host.pop_back();
    out.server = TProxyServer{std::move(host), split.port.value_or(1080)};
    return out;
}

bool NoProxyMatches(std::string_view list, std::string_view host)
{
    // "*" counts only as the whole list; as one entry among others it matches nothing.
    if (list == "*")
        return true;
    std::string name = WithoutBrackets(host);
    if (name.empty())
        return false;
    const auto ipv4 = Ipv4Address(name);
    // Only names lose a trailing dot; an IPv4 host is compared as a number.
    if (!ipv4 && name.back() == '.')
        name.pop_back();
    constexpr std::string_view separators = ", \t";
    std::size_t at = 0;
    // Entries are split on commas, spaces and tabs, and runs of separators are skipped. For
    // example, "localhost, .corp.example" yields two entries.
    while ((at = list.find_first_not_of(separators, at)) != std::string_view::npos) {
        const std::size_t end = std::min(list.find_first_of(separators, at), list.size());
        const std::string_view entry = list.substr(at, end - at);
        if (ipv4 ? Ipv4EntryMatches(entry, *ipv4) : NameEntryMatches(entry, name))
            return true;
        at = end;
    }
    return false;
}

bool IsLoopbackHost(std::string_view host)
{
    std::string name = LowerAscii(WithoutBrackets(host));
    if (!name.empty() && name.back() == '.')
        name.pop_back();
    constexpr std::string_view suffix = ".localhost";
    if (name == "localhost"
        || (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0))
        return true;
    // Any address whose top byte is 127 is loopback. IPv6 is parsed and checked for ::1.
    if (const auto ipv4 = Ipv4Address(name))
        return (*ipv4 >> 24) == 127;
    in6_addr v6{};
    return ::inet_pton(AF_INET6, name.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

TProxyRules TProxyRules::FromEnvironment(const TLookup& lookup)
{
    // Without a lookup, the process environment is read; an unset variable yields nullopt.
    const TLookup read = lookup ? lookup : [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    TProxyRules rules;
    // HTTP_PROXY is never read: a CGI program's environment takes it from a request's "Proxy:" header.
    rules.http_ = Read(read, {"http_proxy", "all_proxy", "ALL_PROXY"});
    // Each list is tried in order, and the first non-empty value wins, even when it fails to
    // parse.
    rules.https_ = Read(read, {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"});
    // The lowercase name wins when both are set.
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const auto list = read(name); list && !list->empty()) {
            rules.noProxy_ = *list;
            break;
        }
    return rules;
}

std::optional<TProxyRules::TSetting> TProxyRules::Read(const TLookup& lookup, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (const auto value = lookup(name); value && !value->empty())
            return TSetting{name, ParseProxyUrl(*value)};
    return std::nullopt;
}

void TProxyRules::SetExplicitProxy(std::string_view url)
{
    // Marked explicit even for "", so loopback hosts lose their direct exemption. With both
    // settings cleared, Configured still returns no proxy.
    explicit_ = true;
    http_.reset();
    https_.reset();
    if (url.empty())
        return;
    TSetting setting{"--proxy", ParseProxyUrl(url)};
    http_ = setting;
    https_ = std::move(setting);
}

TProxyChoice TProxyRules::For(bool tls, std::string_view host) const
{
    if (!explicit_ && IsLoopbackHost(host))
        return {};
    return Configured(tls, host);
}

TProxyChoice TProxyRules::Configured(bool tls, std::string_view host) const
{
    const std::optional<TSetting>& setting = tls ? https_ : http_;
    if (!setting || NoProxyMatches(noProxy_, host))
        return {};
    TProxyChoice choice = setting->choice;
    if (!choice.error.empty())
        choice.error = "The proxy setting " + setting->name + " cannot be used: " + choice.error;
    return choice;
}
