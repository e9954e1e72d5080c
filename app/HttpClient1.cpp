#include "app/HttpClient1.h"

#include "app/LocalFiles.h"
#include "app/RequestLog.h"
#include "app/Url.h"

#include <QHash>

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QScopedValueRollback>
#include <QUrl>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <zlib.h>

#include <algorithm>
#include <optional>
#include <tuple>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
namespace ssl = asio::ssl;
using TlsStream = ssl::stream<beast::tcp_stream>;
using Clock = std::chrono::steady_clock;
using Parser = http::response_parser<http::string_body>;

namespace {

constexpr std::size_t kHeaderLimit = 64 * 1024;
// A server may send a few "100 Continue" before the answer, not an endless stream.
constexpr int kMaxInterimAnswers = 5;
// Browsers' limits: one host cannot fill the jar, nor make every request huge.
constexpr int kMaxCookiesPerHost = 50;
constexpr qsizetype kMaxCookieSize = 4096; // name and value
constexpr std::size_t kMaxCookieHeader = 8192;

// Too many interim answers; reported with its own text.
const beast::error_code kInterimFlood = make_error_code(boost::system::errc::protocol_error);

// "http[s]://host[:port]/path?query#fragment" -> parts; the fragment is dropped.
TUrl ParseUrl(std::string_view url)
{
    TUrl parts;
    std::string why;
    if (!SplitUrl(url, &parts, &why))
        throw EHttpError(why);
    return parts;
}

template <class AnyParser>
std::string StatusLine(const AnyParser& parser)
{
    const auto& res = parser.get();
    return "HTTP/" + std::to_string(res.version() / 10) + "." + std::to_string(res.version() % 10)
           + " " + std::to_string(res.result_int()) + " " + std::string(res.reason());
}

// Why the certificate of `host` was refused, in words; empty when it was not.
std::string CertificateFailure(const TlsStream& stream, const std::string& host)
{
    const long result = SSL_get_verify_result(const_cast<TlsStream&>(stream).native_handle());
    switch (result) {
    case X509_V_OK:
        return {};
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return "The service's certificate is not valid for " + host + ": it was issued for another host name";
    default:
        return "The service's certificate is not trusted for " + host + " ("
               + X509_verify_cert_error_string(result) + ")";
    }
}

// Where a TLS connection keeps the flag of its wire that says a client
// certificate was asked for (the stream's own app data is taken).
int CertificateRequestSlot()
{
    static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return slot;
}

// One TCP connection, plain or inside TLS, driven by asynchronous operations
// on a private io_context: only those honour a time limit, yet the caller
// still blocks.
class TWire {
public:
    explicit TWire(THttpAbort* abort = nullptr) : abort_(abort) {}

    void SetAbort(THttpAbort* abort) { abort_ = abort; }

    // Every step of a request ends within `span` from now, however the server paces its bytes.
    void StartDeadline(std::chrono::milliseconds span)
    {
        span_ = span;
        deadline_ = Clock::now() + span;
    }
    bool DeadlinePassed() const { return Clock::now() >= deadline_; }
    std::chrono::milliseconds DeadlineSpan() const { return span_; }

    // Opens a TCP connection to `host`; `peer` names it in messages ("the proxy ...").
    void Connect(const std::string& host, unsigned short port, const std::string& peer,
                 std::chrono::milliseconds limit)
    {
        Close();
        const auto deadline = Limit(limit);
        timer_.expires_at(deadline);
        timer_.async_wait([&](beast::error_code ec) {
            if (!ec)
                resolver_.cancel();
        });
        beast::error_code ec;
        tcp::resolver::results_type endpoints;
        resolver_.async_resolve(host, std::to_string(port),
                                [&](beast::error_code e, tcp::resolver::results_type r) {
                                    timer_.cancel();
                                    ec = e;
                                    endpoints = std::move(r);
                                });
        Run();
        if (ec == asio::error::operation_aborted)
            Fail("Connection to " + peer + " timed out");
        if (ec)
            Fail("Cannot resolve " + peer + ": " + ec.message());

        plain_.emplace(ioc_);
        plain_->expires_at(deadline);
        plain_->async_connect(endpoints, [&](beast::error_code e, const tcp::endpoint&) { ec = e; });
        Run();
        if (ec) {
            plain_.reset();
            Fail(ec == beast::error::timeout ? "Connection to " + peer + " timed out"
                                             : "Cannot connect to " + peer + ": " + ec.message());
        }
        // Requests and small answers go out at once instead of waiting for acknowledgements.
        plain_->socket().set_option(tcp::no_delay(true), ec);
        buffer_.clear();
    }

    // Asks the proxy `proxy` ("host:port") on the open connection for a tunnel
    // to `authority` ("host:port"). Every failure here is the proxy's.
    void Tunnel(const std::string& authority, const std::string& proxy, std::chrono::milliseconds limit)
    {
        const std::string name = "The proxy " + proxy;
        const std::string request = "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority
                                    + "\r\nUser-Agent: Mozilla/3.0 (compatible; Hoopline)\r\n\r\n";
        beast::error_code ec = Write(request, limit);
        http::response_parser<http::empty_body> parser;
        parser.header_limit(kHeaderLimit);
        parser.skip(true); // an answer to CONNECT has no body
        while (!ec && !parser.is_header_done())
            ec = ReadSome(parser, limit);
        if (ec == beast::error::timeout)
            throw EHttpError(name + " did not answer the tunnel request in time").BlameProxy(proxy);
        if (ec && !parser.got_some() && buffer_.size() == 0)
            throw EHttpError(name + " dropped the tunnel request: " + ec.message()).BlameProxy(proxy);
        if (ec)
            throw EHttpError(name + " sent no readable answer to the tunnel request", 0, true).BlameProxy(proxy);
        const int status = parser.get().result_int();
        if (status == 407)
            throw EHttpError(name + " asks for a login (" + StatusLine(parser) + "); Hoopline sends no proxy credentials",
                             status)
                .BlameProxy(proxy);
        if (status < 200 || status > 299)
            throw EHttpError(name + " refused the tunnel to " + authority + ": " + StatusLine(parser), status)
                .BlameProxy(proxy);
        if (HasLeftover())
            throw EHttpError(name + " sent data before the tunnel was open", 0, true).BlameProxy(proxy);
    }

    // Runs TLS over the open connection, checking that the certificate is trusted and names `host`.
    void StartTls(ssl::context& context, const std::string& host, std::chrono::milliseconds limit)
    {
        tls_.emplace(std::move(*plain_), context);
        plain_.reset();
        SSL* ssl = tls_->native_handle();
        certificateRequested_ = false;
        SSL_set_ex_data(ssl, CertificateRequestSlot(), &certificateRequested_);
        beast::error_code ec;
        asio::ip::make_address(host, ec);
        if (ec) {
            SSL_set_tlsext_host_name(ssl, host.c_str()); // no name indication for an address
            SSL_set1_host(ssl, host.c_str());
        } else {
            X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str());
        }
        tls_->set_verify_mode(ssl::verify_peer);
        beast::get_lowest_layer(*tls_).expires_at(Limit(limit));
        tls_->async_handshake(ssl::stream_base::client, [&](beast::error_code e) { ec = e; });
        Run();
        if (!ec)
            return;
        const std::string refusal = CertificateFailure(*tls_, host);
        tls_.reset();
        if (!refusal.empty())
            throw EHttpError::Untrusted(refusal);
        EHttpError error(ec == beast::error::timeout ? "The secure connection to " + UrlHost(host) + " timed out"
                                                     : "The secure connection to " + UrlHost(host)
                                                           + " failed: " + ec.message());
        error.BlameSecureConnection();
        if (certificateRequested_)
            error.WantsClientCertificate();
        throw error;
    }

    // The server of the open TLS connection asked for a client certificate.
    bool CertificateRequested() const { return tls_ && certificateRequested_; }

    bool IsOpen() const { return plain_ || tls_; }
    void Close()
    {
        tls_.reset();
        plain_.reset();
    }

    beast::error_code Write(const std::string& bytes, std::chrono::milliseconds limit)
    {
        beast::error_code ec;
        WithStream([&](auto& stream) {
            beast::get_lowest_layer(stream).expires_at(Limit(limit));
            asio::async_write(stream, asio::buffer(bytes), [&](beast::error_code e, std::size_t) { ec = e; });
        });
        Run();
        return ec;
    }

    // Reads until the parser has a header (or is done); each read gets `limit` of silence.
    beast::error_code ReadHeader(Parser& parser, std::chrono::milliseconds limit)
    {
        beast::error_code ec;
        while (!ec && !parser.is_header_done())
            ec = ReadSome(parser, limit);
        return ec;
    }

    beast::error_code ReadBody(Parser& parser, std::chrono::milliseconds limit)
    {
        beast::error_code ec;
        while (!ec && !parser.is_done())
            ec = ReadSome(parser, limit);
        return ec;
    }

    // Bytes received beyond the answer just read: on a kept connection they
    // would pass for the next answer.
    bool HasLeftover() const { return buffer_.size() != 0; }

    [[noreturn]] static void Fail(const std::string& message) { throw EHttpError(message); }

private:
    template <class F>
    void WithStream(F&& f)
    {
        if (tls_)
            f(*tls_);
        else
            f(*plain_);
    }

    template <class AnyParser>
    beast::error_code ReadSome(AnyParser& parser, std::chrono::milliseconds limit)
    {
        beast::error_code ec;
        WithStream([&](auto& stream) {
            beast::get_lowest_layer(stream).expires_at(Limit(limit));
            http::async_read_some(stream, buffer_, parser, [&](beast::error_code e, std::size_t) { ec = e; });
        });
        Run();
        // A TLS close without close_notify leaves a body that runs until the close
        // cut short, never complete: anyone on the way can end a connection.
        return ec;
    }

    Clock::time_point Limit(std::chrono::milliseconds silence) const { return std::min(Clock::now() + silence, deadline_); }

    void Run()
    {
        if (abort_)
            abort_->Attach([this] { ioc_.stop(); });
        ioc_.restart();
        // Checked after the restart: an abort before it would be undone by it.
        if (!Aborted())
            ioc_.run();
        if (abort_)
            abort_->Detach();
        if (Aborted())
            Abandon();
    }

    bool Aborted() const { return abort_ && abort_->Aborted(); }

    // Lets the cancelled handlers finish while the frames they write into still exist.
    [[noreturn]] void Abandon()
    {
        resolver_.cancel();
        timer_.cancel();
        if (plain_)
            plain_->cancel();
        if (tls_)
            beast::get_lowest_layer(*tls_).cancel();
        ioc_.restart();
        ioc_.run();
        Close();
        Fail("Cancelled");
    }

    asio::io_context ioc_;
    tcp::resolver resolver_{ioc_};
    asio::steady_timer timer_{ioc_};
    std::optional<beast::tcp_stream> plain_;
    std::optional<TlsStream> tls_;
    beast::flat_buffer buffer_;
    THttpAbort* abort_;
    Clock::time_point deadline_ = Clock::time_point::max();
    std::chrono::milliseconds span_{0};
    bool certificateRequested_ = false; // set by the TLS layer through its slot
};

std::string Duration(std::chrono::milliseconds span)
{
    return span.count() % 1000 ? std::to_string(span.count()) + " ms" : std::to_string(span.count() / 1000) + " s";
}

std::string Size(std::size_t bytes)
{
    return bytes % (1u << 20) ? std::to_string(bytes >> 10) + " KiB" : std::to_string(bytes >> 20) + " MiB";
}

bool IsTlsError(const beast::error_code& ec)
{
    return ec.category() == asio::error::get_ssl_category() && ec != ssl::error::stream_truncated;
}

// Why reading an answer failed. A broken TLS record is the secure connection's
// fault; a close without close_notify cuts the answer like any other close.
EHttpError ReadError(const TWire& wire, const beast::error_code& ec, bool answered,
                     std::size_t bodyLimit = THttpClient::kMaxBody)
{
    std::string message;
    if (ec == beast::error::timeout && wire.DeadlinePassed())
        message = "The request took longer than " + Duration(wire.DeadlineSpan());
    else if (ec == beast::error::timeout)
        message = "Read timed out";
    else if (ec == kInterimFlood)
        message = "More than " + std::to_string(kMaxInterimAnswers) + " interim answers";
    else if (ec == http::error::body_limit)
        message = "Response larger than " + Size(bodyLimit);
    else if (ec == http::error::partial_message || ec == http::error::end_of_stream || ec == ssl::error::stream_truncated)
        message = "Connection closed before the answer was complete";
    else if (IsTlsError(ec))
        message = "The secure connection broke: " + ec.message();
    else
        message = "Read failed: " + ec.message();
    EHttpError error(message, 0, answered);
    if (IsTlsError(ec))
        error.BlameSecureConnection();
    if (wire.CertificateRequested())
        error.WantsClientCertificate();
    return error;
}

// Reads an answer's header into a fresh `parser`, skipping a few interim "100 Continue" answers.
beast::error_code ReadAnswerHeader(TWire& wire, std::optional<Parser>& parser, std::chrono::milliseconds limit,
                                   std::size_t bodyLimit = THttpClient::kMaxBody)
{
    for (int interim = 0;; ++interim) {
        parser.emplace();
        parser->header_limit(kHeaderLimit);
        parser->body_limit(bodyLimit);
        const beast::error_code ec = wire.ReadHeader(*parser, limit);
        if (ec || parser->get().result_int() != 100)
            return ec;
        if (interim == kMaxInterimAnswers)
            return kInterimFlood;
    }
}

// The failure of an answer with `status`; a 407 through a proxy is the
// proxy's, a refusal after asking for a client certificate says so.
EHttpError StatusError(const std::string& statusLine, int status, const std::string& proxy, bool certificateRequested)
{
    EHttpError error(statusLine, status);
    if (status == 407 && !proxy.empty())
        error.BlameProxy(proxy);
    if (certificateRequested && (status == 400 || status == 403))
        error.WantsClientCertificate();
    return error;
}

// Inflates a gzip (`windowBits` 16 + 15), zlib (15) or raw deflate (-15) body,
// refusing more than the body cap. False when the data is no such stream.
bool Inflate(std::string_view in, int windowBits, std::string& out)
{
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    std::string result;
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        result.append(chunk, sizeof chunk - z.avail_out);
        if (result.size() > THttpClient::kMaxBody) {
            inflateEnd(&z);
            throw EHttpError("Response larger than 64 MiB once inflated", 0, true);
        }
        // Input used up before the stream's end: the data stopped short.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            rc = Z_DATA_ERROR;
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        return false;
    out = std::move(result);
    return true;
}

// The body as sent, undoing its Content-Encoding ("gzip", "deflate" or
// "identity", several applied in the order listed). Throws for any other coding.
std::string DecodedBody(std::string body, std::string_view codings)
{
    std::vector<std::string> list;
    for (std::size_t at = 0; at <= codings.size();) {
        const std::size_t comma = std::min(codings.find(',', at), codings.size());
        std::string_view coding = codings.substr(at, comma - at);
        while (!coding.empty() && (coding.front() == ' ' || coding.front() == '\t'))
            coding.remove_prefix(1);
        while (!coding.empty() && (coding.back() == ' ' || coding.back() == '\t'))
            coding.remove_suffix(1);
        if (!coding.empty())
            list.push_back(LowerAscii(coding));
        at = comma + 1;
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const std::string& coding = *it;
        bool ok = true;
        if (coding == "gzip" || coding == "x-gzip")
            ok = Inflate(body, 16 + MAX_WBITS, body);
        else if (coding == "deflate") // meant as zlib data, sent raw by some servers
            ok = Inflate(body, MAX_WBITS, body) || Inflate(body, -MAX_WBITS, body);
        else if (coding != "identity")
            throw EHttpError("The answer is encoded as \"" + coding + "\", which Hoopline cannot read", 0, true);
        if (!ok)
            throw EHttpError("The answer's " + coding + " data is damaged", 0, true);
    }
    return body;
}

QUrl CookieUrl(const TUrl& url)
{
    const std::string path = url.target.substr(0, url.target.find('?'));
    QUrl out;
    out.setScheme(url.tls ? "https" : "http");
    out.setHost(QString::fromLatin1(url.host.data(), int(url.host.size())));
    out.setPort(url.port);
    out.setPath(QUrl::fromPercentEncoding(QByteArray::fromStdString(path)));
    return out;
}

// The client's cookies with a cap per host and on each cookie's size.
class TCookieJar : public QNetworkCookieJar {
public:
    void Store(const QList<QNetworkCookie>& received, const QUrl& url)
    {
        QList<QNetworkCookie> sane;
        for (const QNetworkCookie& c : received)
            if (c.name().size() + c.value().size() <= kMaxCookieSize)
                sane.append(c);
        setCookiesFromUrl(sane, url);
        // The jar keeps new and updated cookies at its end: keep each domain's newest.
        const QList<QNetworkCookie> all = allCookies();
        QHash<QString, int> perDomain;
        QList<QNetworkCookie> kept;
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (++perDomain[it->domain()] <= kMaxCookiesPerHost)
                kept.prepend(*it);
        if (kept.size() != all.size())
            setAllCookies(kept);
    }
};

// Answers to the client certificate request of a server: none is sent, and
// the wire remembers that one was asked for.
int NoClientCertificate(SSL* ssl, X509**, EVP_PKEY**)
{
    if (auto* requested = static_cast<bool*>(SSL_get_ex_data(ssl, CertificateRequestSlot())))
        *requested = true;
    return 0;
}

} // namespace

// Trusts the system's authorities and those in `pem`; TLS 1.2 or later.
std::unique_ptr<ssl::context> MakeTlsContext(const std::string& pem)
{
    auto context = std::make_unique<ssl::context>(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    SSL_CTX_set_client_cert_cb(context->native_handle(), NoClientCertificate);
    beast::error_code ec;
    context->set_default_verify_paths(ec);
    if (!pem.empty()) {
        context->add_certificate_authority(asio::buffer(pem), ec);
        if (ec)
            throw EHttpError("The trusted certificates could not be read: " + ec.message());
    }
    return context;
}

struct THttpClient::Impl {
    // How an open wire reaches its host.
    struct TRoute {
        std::string proxy;         // "host:port" of the proxy on the way, "" when direct
        bool absoluteForm = false; // plain requests through a proxy name the whole URL
    };

    TWire wire;
    bool tls = false; // scheme, host and port the wire is connected to
    std::string host;
    unsigned short port = 0;
    TRoute route;
    TCookieJar cookies;
    std::chrono::milliseconds connectTimeout = kConnectTimeout;
    std::chrono::milliseconds readTimeout = kReadTimeout;
    THttpAbort* abort = nullptr;
    std::chrono::milliseconds deadline = kRequestDeadline;
    std::size_t bodyLimit = kMaxBody;  // of the request in progress
    TProxyRules proxies;
    std::string trustAnchorsPem;
    // Made at the first https request: reading the system's trust store costs
    // more than a whole plain exchange.
    mutable std::unique_ptr<ssl::context> tlsContext;

    ssl::context& TlsContext() const
    {
        if (!tlsContext)
            tlsContext = MakeTlsContext(trustAnchorsPem);
        return *tlsContext;
    }

    // Opens `w` to `url`'s host, through a proxy when the rules say so, and
    // starts TLS for https. A failure on the way to the proxy or in its
    // tunnel is the proxy's.
    TRoute Reach(TWire& w, const TUrl& url) const
    {
        const TProxyChoice proxy = proxies.For(url.tls, url.host);
        if (!proxy.error.empty())
            throw EHttpError(proxy.error);
        TRoute out;
        if (proxy.server) {
            out.proxy = proxy.server->Authority();
            try {
                w.Connect(proxy.server->host, proxy.server->port, "the proxy " + out.proxy, connectTimeout);
                if (url.tls)
                    w.Tunnel(url.HostPort(), out.proxy, readTimeout);
            } catch (EHttpError& e) {
                e.BlameProxy(out.proxy);
                throw;
            }
        } else {
            w.Connect(url.host, url.port, UrlHost(url.host), connectTimeout);
        }
        if (url.tls)
            w.StartTls(TlsContext(), url.host, connectTimeout);
        out.absoluteForm = proxy.server && !url.tls;
        return out;
    }

    // The request line's target: the path, or the whole URL for a proxy.
    static std::string Target(const TUrl& url, bool absolute)
    {
        return absolute ? url.Scheme() + url.Authority() + url.target : url.target;
    }

    std::string Request(const TUrl& url) const
    {
        std::string r = "GET " + Target(url, route.absoluteForm) + " HTTP/1.1\r\n"
                        "Content-Type: text/html\r\n"
                        "Host: " + url.Authority();
        r += "\r\nAccept: text/html, */*\r\n"
             "User-Agent: Mozilla/3.0 (compatible; Hoopline)\r\n";
        const std::string cookie = CookieHeader(url);
        if (!cookie.empty())
            r += "Cookie: " + cookie + "\r\n";
        return r + "\r\n";
    }

    std::string CookieHeader(const TUrl& url) const
    {
        std::string out;
        for (const QNetworkCookie& c : cookies.cookiesForUrl(CookieUrl(url))) {
            const std::string pair = c.toRawForm(QNetworkCookie::NameAndValueOnly).toStdString();
            // Cookies that would make the header too long stay at home.
            if (out.size() + 2 + pair.size() > kMaxCookieHeader)
                continue;
            if (!out.empty())
                out += "; ";
            out += pair;
        }
        return out;
    }

    void StoreCookies(const TUrl& url, const Parser& parser)
    {
        for (const auto& field : parser.get()) {
            const auto rawName = field.name_string();
            const std::string name = LowerAscii(std::string_view(rawName.data(), rawName.size()));
            if (name != "set-cookie" && name != "set-cookie2")
                continue;
            const auto value = field.value();
            cookies.Store(QNetworkCookie::parseCookies(QByteArray(value.data(), int(value.size()))), CookieUrl(url));
        }
    }

    // Sends the request, reusing the kept connection when it goes to the same
    // host; a kept connection the server has meanwhile dropped is replaced once.
    // Returns the answer's status.
    int Get(const TUrl& url, std::string& buffer)
    {
        wire.StartDeadline(deadline);
        const bool reuse = wire.IsOpen() && tls == url.tls && host == url.host && port == url.port;
        if (!reuse)
            Open(url);
        std::optional<Parser> parser;
        beast::error_code ec = Exchange(url, parser);
        if (ec && reuse && ec != beast::error::timeout && !parser->got_some()) {
            Open(url);
            ec = Exchange(url, parser);
        }
        if (ec) {
            EHttpError error = ReadError(wire, ec, parser->got_some(), bodyLimit);
            wire.Close();
            throw error;
        }
        StoreCookies(url, *parser);

        const auto& res = parser->get();
        const int status = res.result_int();
        if (status < 200 || status > 299 || res.find(http::field::location) != res.end()) {
            EHttpError error = StatusError(StatusLine(*parser), status, route.proxy, wire.CertificateRequested());
            wire.Close(); // the refused body is never read
            throw error;
        }
        ec = wire.ReadBody(*parser, readTimeout);
        const auto coding = res.find(http::field::content_encoding);
        // Part of an encoded body is no part of the document: only a whole one is decoded.
        if (coding == res.end())
            buffer += parser->get().body();
        if (ec) {
            EHttpError error = ReadError(wire, ec, true, bodyLimit);
            wire.Close();
            throw error;
        }
        if (!parser->keep_alive() || wire.HasLeftover())
            wire.Close();
        if (coding != res.end())
            buffer += DecodedBody(std::move(parser->get().body()),
                                  std::string_view(coding->value().data(), coding->value().size()));
        return status;
    }

    void Open(const TUrl& url)
    {
        wire.Close();
        route = Reach(wire, url);
        tls = url.tls;
        host = url.host;
        port = url.port;
    }

    beast::error_code Exchange(const TUrl& url, std::optional<Parser>& parser)
    {
        parser.emplace();
        const beast::error_code ec = wire.Write(Request(url), readTimeout);
        return ec ? ec : ReadAnswerHeader(wire, parser, readTimeout, bodyLimit);
    }

    // The status of a plain GET of `url` on a wire of its own, whose body is
    // never read; `refusal` gets any status but 200 or 302. Throws when no
    // answer came.
    int Probe(const TUrl& url, std::optional<EHttpError>& refusal) const
    {
        TWire probe(abort);
        probe.StartDeadline(deadline);
        const TRoute way = Reach(probe, url);
        const std::string request = "GET " + Target(url, way.absoluteForm) + " HTTP/1.1\r\nHost: " + url.Authority()
                                    + "\r\nUser-Agent: InetURL:/1.0\r\nCache-Control: no-cache\r\n\r\n";
        beast::error_code ec = probe.Write(request, readTimeout);
        std::optional<Parser> parser;
        if (!ec)
            ec = ReadAnswerHeader(probe, parser, readTimeout);
        // A body too large to read still comes with a status, and the probe reads none.
        if (ec && ec != http::error::body_limit)
            throw ReadError(probe, ec, parser && parser->got_some());
        const int status = parser->get().result_int();
        if (status != 200 && status != 302)
            refusal = StatusError(StatusLine(*parser), status, way.proxy, probe.CertificateRequested());
        return status;
    }
};

void CheckTrustAnchors(const std::string& pem)
{
    MakeTlsContext(pem);
}

void THttpAbort::Abort()
{
    const std::lock_guard lock(mutex_);
    aborted_ = true;
    if (stop_)
        stop_();
}

bool THttpAbort::Aborted() const
{
    const std::lock_guard lock(mutex_);
    return aborted_;
}

void THttpAbort::Attach(std::function<void()> stop)
{
    const std::lock_guard lock(mutex_);
    stop_ = std::move(stop);
}

void THttpAbort::Detach()
{
    const std::lock_guard lock(mutex_);
    stop_ = nullptr;
}

THttpClient::THttpClient(QObject* parent) : QObject(parent), d_(std::make_unique<Impl>()) {}

THttpClient::~THttpClient() = default;

void THttpClient::GetText(std::string_view url, std::string& text)
{
    std::string buffer;
    try {
        LoggedRequest(url, [&] { return d_->Get(ParseUrl(url), buffer); });
    } catch (const EHttpError&) {
        if (!buffer.empty())
            text = std::move(buffer);
        throw;
    }
    text = std::move(buffer);
}

void THttpClient::GetBuffer(std::string_view url, std::string& buffer, std::size_t maxBody)
{
    const QScopedValueRollback limit(d_->bodyLimit, std::min(maxBody, kMaxBody));
    LoggedRequest(url, [&] { return d_->Get(ParseUrl(url), buffer); });
}

void THttpClient::Disconnect() { d_->wire.Close(); }

void THttpClient::SetConnection(const THttpConnection& connection)
{
    d_->trustAnchorsPem = connection.trustAnchorsPem;
    d_->tlsContext.reset();
    if (!d_->trustAnchorsPem.empty())
        d_->TlsContext(); // refuses unusable anchors now rather than at the first request
    d_->proxies = connection.proxies;
    Disconnect();
}

std::string THttpClient::CookiesFor(std::string_view url) const
{
    return d_->CookieHeader(ParseUrl(url));
}

void THttpClient::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read,
                              std::chrono::milliseconds request)
{
    d_->connectTimeout = connect;
    d_->readTimeout = read;
    d_->deadline = request;
}

void THttpClient::SetAbort(THttpAbort* abort)
{
    d_->abort = abort;
    d_->wire.SetAbort(abort);
}

int THttpClient::ProbeStatus(std::string_view url, std::optional<EHttpError>* failure) const
{
    std::string full(url);
    const std::string lower = LowerAscii(full);
    if (lower.find("http://") == std::string::npos && lower.find("https://") == std::string::npos)
        full.insert(0, "http://");
    QElapsedTimer clock;
    clock.start();
    try {
        std::optional<EHttpError> refusal;
        const int status = d_->Probe(ParseUrl(full), refusal);
        // A missing file is a verdict; any other refusal a failure like a GET's.
        if (refusal && status != 404 && status != 410)
            LogRequestFailed(full, *refusal, clock.elapsed());
        else
            LogRequestDone(full, status, clock.elapsed());
        if (failure)
            *failure = std::move(refusal);
        return status;
    } catch (const EHttpError& e) {
        LogRequestFailed(full, e, clock.elapsed());
        if (failure)
            failure->emplace(e);
    }
    return 0;
}

bool UrlExists(const THttpClient& settings, std::string_view url)
{
    const int status = settings.ProbeStatus(url);
    return status == 200 || status == 302;
}

bool UrlExists(std::string_view url)
{
    return UrlExists(THttpClient(), url);
}

std::optional<std::string> DownloadToFile(THttpClient& client, std::string_view url, const QString& fileName,
                                          std::string_view fallbackUrl, const TDownloadCheck& keep,
                                          std::size_t maxBody)
{
    const std::string_view source = UrlExists(client, url) ? url : fallbackUrl;
    client.Disconnect();
    std::string buffer;
    try {
        client.GetBuffer(source, buffer, maxBody);
    } catch (const EHttpError&) {
        return std::nullopt;
    }
    if (!keep || keep(buffer))
        std::ignore = ReplaceRegularFile(fileName, buffer, 0644);
    return buffer;
}
