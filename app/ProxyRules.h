#pragma once
// Which HTTP proxy, if any, carries a request: read from the environment the
// way curl reads it (the scheme's own variable, then all_proxy; no_proxy) or
// given on the command line. Loopback hosts reach the service directly unless
// the proxy was given explicitly.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

struct TProxyServer {
    std::string host;
    unsigned short port = 1080;

    std::string Authority() const; // "host:port", an IPv6 host in brackets
};

// The proxy chosen for one request: none, a server, or a setting that cannot
// be used (then `error` says why and the request must fail, not go direct).
struct TProxyChoice {
    std::optional<TProxyServer> server;
    std::string error;
};

// "[http://]HOST[:PORT][/path]" -> the server (a path is ignored); `error` set
// when the value names another scheme, carries credentials or has a bad port.
TProxyChoice ParseProxyUrl(std::string_view url);

// True when `host` (an IPv6 address without brackets) is exempt by a no_proxy
// list, as curl 7.88 reads one: "*" alone exempts every host; otherwise
// entries separated by commas or blanks, each a host name that also covers
// its subdomains (one leading or trailing "." ignored), an IPv4 address or
// range ("10.0.0.0/8") for an IPv4 host, or an IPv6 address written exactly
// as the host is. Letter case does not matter; an entry with a port or a
// "*" in it matches no host.
bool NoProxyMatches(std::string_view list, std::string_view host);

// localhost, *.localhost, 127.0.0.0/8 and ::1 (with or without brackets).
bool IsLoopbackHost(std::string_view host);

class TProxyRules {
public:
    using TLookup = std::function<std::optional<std::string>(const char* name)>;

    // No proxy at all: every request goes direct.
    TProxyRules() = default;
    // From the process environment, or from `lookup` (tests). As for curl, a
    // variable set to "" counts as unset.
    static TProxyRules FromEnvironment(const TLookup& lookup = {});

    // An explicit proxy for http and https alike, replacing the environment's;
    // "" turns proxies off. no_proxy still applies.
    void SetExplicitProxy(std::string_view url);

    TProxyChoice For(bool tls, std::string_view host) const;
    // What the settings alone say, before loopback hosts are kept direct.
    TProxyChoice Configured(bool tls, std::string_view host) const;

private:
    struct TSetting {
        std::string name; // where it came from, for messages
        TProxyChoice choice;
    };
    static std::optional<TSetting> Read(const TLookup& lookup, std::initializer_list<const char*> names);

    std::optional<TSetting> http_;
    std::optional<TSetting> https_;
    std::string noProxy_;
    bool explicit_ = false;
};
